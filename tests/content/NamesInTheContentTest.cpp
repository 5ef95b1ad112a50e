/*
 * Checks the string literals and enum values found in the C++ sources against the content that the
 * game loads. Sources reads the src folder once and LiteralsOf splits each file into its literals;
 * the tests share that cached list and sort the literals by regular expression. The names are then
 * looked up in the translations, the named templates and the JSON tables. The last test also
 * starts the game and walks it from the menu into the run scene, because the animators that must
 * know the names are found there. A pattern that stops matching would leave nothing to check, so
 * two of the tests also demand that names were found.
 */
#include "content/scenes/GameStart.h"
#include "content/screens/HelpPage.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunConsumables.h"
#include "content/templates/RunSharkTemplates.h"
#include "core/settings/Prefs.h"
#include "meta/achievements/AchievementsConfig.h"
#include "meta/challenges/DailyChallengeProgress.h"
#include "meta/challenges/DailyChallengesConfig.h"
#include "meta/progress/PowerUpData.h"
#include "meta/progress/SkinsConfig.h"
#include "meta/store/Purchasing.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "mordaxmode/run/SunkenChestRewardsConfig.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "platform/animation/Animator.h"
#include "platform/base/Paths.h"
#include "platform/data/DataFile.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/loading/LoadingMessages.h"
#include "ui/mordaxmode/StageOnboardingManager.h"

#include <fmt/ranges.h>

#include <fstream>
#include <regex>
#include <set>

// Every name that the code asks the content for is there. The names are read from the sources themselves, so that a
// new use is checked without a line here: a term named in full or by a group's helper, a term built from a table's
// rows, an animator's trigger or state, a template named by its path, and a row named by its product id or enum
// value. Only a term built in a new way needs a line below, and the test says so when it meets one. Triggers go to
// the animators of the scenes, unless their file is one that drives the world's templates (templatesOf), whose every
// template must then take them.
namespace {

namespace fs = std::filesystem;

// A string literal of a source, and what its file is.
struct Literal {
    // An escape loses its backslash and keeps the next character as it stands, so \" gives a quote
    // but \n gives the letter n. That is enough for names, which hold no escapes.
    std::string text;
    bool isAddedTo = false; // `"Txt_" + something`
    std::string file;       // its stem, such as "SkinView"
};

// The raw text is kept beside the literals because some searches look for code, such as
// `StageType::X` or a call of SetTrigger. Those searches also see what stands in comments, while
// the literals leave comments out.
struct Source {
    fs::path path;
    std::string text;
    std::vector<Literal> literals; // outside comments and character literals
};

// A single pass over the characters, where each branch consumes one comment or literal and leaves
// `at` on its last character, so that the loop's own increment goes on to the next one. The order
// of the branches matters: comments are tried before quotes, so a quote inside a comment opens
// nothing.
std::vector<Literal> LiteralsOf(const std::string& text, const std::string& file) {
    std::vector<Literal> found;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "//") == 0) {
            at = text.find('\n', at);
            // Leaving the loop here is needed: npos is the largest size_t, and the loop's
            // increment would wrap it to 0 and scan the text again from the start, without end.
            // The same holds for the two breaks further down.
            if (at == std::string::npos)
                break;
        } else if (text.compare(at, 2, "/*") == 0) {
            at = text.find("*/", at);
            if (at == std::string::npos)
                break;
            // find stopped on the asterisk; this moves to the slash, which must not be read as the
            // start of another comment.
            ++at;
        } else if (text[at] == '\'' && (at == 0 || !std::isalnum(text[at - 1]))) { // not 10'000
            // Skipping the whole character literal keeps a quote character such as '"' from
            // opening a string. A backslash advances one place more, so in '\'' the escaped quote
            // does not end it.
            for (++at; at < text.size() && text[at] != '\''; ++at)
                at += text[at] == '\\';
        } else if (text.compare(at, 2, "R\"") == 0 && (at == 0 || !std::isalnum(text[at - 1]))) {
            // A raw string holds shaders and queries, never a name.
            const size_t open = text.find('(', at);
            // Rebuilds the closing mark from the delimiter between the quote and the bracket. For
            // R"sql(x)sql" at 0, `open` is 5, the delimiter is the 3 characters from 2, and the
            // mark to find is `)sql"`. A plain quote inside the raw string therefore does not end
            // it.
            const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
            at = text.find(close, open);
            if (at == std::string::npos)
                break;
            // Lands on the closing quote itself; one character less and that quote would open a
            // new literal.
            at += close.size() - 1;
        } else if (text[at] == '"') {
            Literal literal{.file = file};
            // The closing quote is looked for only at unescaped positions, since a backslash moves
            // `at` on before the character is stored.
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\')
                    ++at;
                literal.text += text[at];
            }
            // Looks past spaces and line breaks for a plus sign, so a sum that goes on in the next
            // line still counts. Only a plus after the literal is seen: in `prefix + "Txt_Name"`
            // the literal is not marked. Adjacent literals that the compiler would join are stored
            // as separate ones.
            const size_t next = text.find_first_not_of(" \n", at + 1);
            literal.isAddedTo = next != std::string::npos && text[next] == '+';
            found.push_back(std::move(literal));
        }
    }
    return found;
}

// The static is filled on the first call and lives to the end of the program, so the tests that
// follow neither read the files again nor hold references that could dangle.
const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> read;
        for (const auto& entry : fs::recursive_directory_iterator(ContentFolder().parent_path() / "src")) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h")
                continue;
            std::ifstream file(path);
            Source source{.path = path, .text = {std::istreambuf_iterator<char>(file), {}}};
            // The stem drops the folder and the extension, so a header and its .cpp share one
            // name, and BuiltTerms needs only one key for both.
            source.literals = LiteralsOf(source.text, path.stem());
            read.push_back(std::move(source));
        }
        return read;
    }();
    return sources;
}

// Each entry of the English folder stands for one group, named by its file without the extension.
// Adding a file there makes its group known to the test without a change here.
std::set<std::string> TranslationGroups() {
    std::set<std::string> groups;
    for (const auto& file : fs::directory_iterator(ContentFolder() / "translations" / "en"))
        groups.insert(file.path().stem());
    return groups;
}

// The lookups go through the Localization that the engine holds, so they need the fixture's engine
// to be running; the tables are loaded afresh where they are used.
class NamesInTheContent : public EngineTest {
protected:
    static bool Has(std::string_view term) { return Engine::Get<Localization>().Has(term); }

    // The terms that a table's rows make, in full.
    static std::vector<std::string> Terms(std::string_view group, const std::vector<std::string>& ids) {
        // For the group "Skins" and the id "Txt_BoatNameX" this gives "Skins/Txt_BoatNameX", the
        // form that Has takes. The order and the count of the ids are kept, and no ids give no
        // terms.
        std::vector<std::string> terms;
        for (const std::string& id : ids)
            terms.push_back(fmt::format("{}/{}", group, id));
        return terms;
    }

    // How each term that code builds from a table is built, by its file and the literal that it starts from.
    static std::map<std::pair<std::string, std::string>, std::vector<std::string>> BuiltTerms() {
        // The ids come from the same tables and enums that the game reads, so a new row in
        // skins.json or a new challenge type brings its term into the check by itself.
        const auto skins = LoadDataFile<SkinsConfig>("skins.json");
        std::vector<std::string> sharks, boats, achievements, rewards, powerUps, tips, quests, questions, answers;
        for (const std::string_view topic : helpTopics) {
            questions.push_back(fmt::format("Txt_Question{}", topic));
            answers.push_back(fmt::format("Txt_Answer{}", topic));
        }
        for (const auto& [type, row] : skins.sharkSkins)
            if (type != SharkSkinType::DeviceMordax) // named for the device, by literals of its own
                sharks.push_back("Txt_SharkName" + EnumName(type));
        for (const auto& [type, row] : skins.boatSkins)
            boats.push_back("Txt_BoatName" + EnumName(type));
        for (const Achievement& row : AchievementsConfig::Load().achievements)
            achievements.push_back("Txt_" + EnumName(row.id));
        // Collects from the login weeks, the chest's prizes and the challenges' pools into one
        // list. Several rewards may share a term; it is then looked up more than once, which
        // changes nothing in the result.
        const auto addReward = [&](const DailyRewardConfig& reward) { rewards.push_back(reward.TermId()); };
        const DailyLoginConfig login = DailyLoginConfig::Load();
        for (const WeeklyRewardsConfig& week : login.WeeklyRewardSets())
            std::ranges::for_each(week.WeekRewards(), addReward);
        for (const auto& prize : SunkenChestRewardsConfig::Load().rewards)
            addReward(prize.reward);
        const DailyChallengesConfig challenges = DailyChallengesConfig::Load();
        for (const auto& [tier, pool] : challenges.rewardPool)
            std::ranges::for_each(pool, addReward);
        std::ranges::for_each(challenges.totalRewardPool, addReward);
        for (const auto& [type, levels] : LoadDataFile<PowerUpDataConfig>("powerups.json").info) {
            powerUps.push_back(fmt::format("Txt_PowUp_{}", EnumName(type)));
            powerUps.push_back(fmt::format("Txt_PowUp_{}_Description", EnumName(type)));
        }
        // The messages are numbered from 1, not 0: three messages ask for Txt_Message1,
        // Txt_Message2 and Txt_Message3.
        for (size_t number = 1; number <= LoadingMessages::Load().Messages().size(); ++number)
            tips.push_back(fmt::format("Txt_Message{}", number));
        for (const DailyChallengeType type : EnumValues<DailyChallengeType>())
            quests.push_back("Txt_" + EnumName(type));
        // The keys must equal the file's stem and the literal exactly, placeholders included,
        // because the test finds them by an exact lookup. Rewording such a literal in the source,
        // or renaming its file, needs the same change here. The entry for
        // DailyChallengeMenuController carries its group inside the literal, while the others name
        // it only in Terms.
        return {
            {{"SkinView", "Txt_SharkName"}, Terms("Skins", sharks)},
            {{"SkinView", "Txt_BoatName"}, Terms("Skins", boats)},
            {{"AchievementView", "Txt_"}, Terms("Achievements", achievements)},
            {{"AchievementUI", "Txt_"}, Terms("Achievements", achievements)},
            {{"DailyRewardConfig", "Txt_"}, Terms("DailyLogin", rewards)},
            {{"PowerUpUpgradeManager", "Txt_PowUp_{}{}"}, Terms("PowerUp", powerUps)},
            {{"LoadingScreenMessages", "Txt_Message{}"}, Terms("Loading", tips)},
            {{"DailyChallengeMenuController", "DailyQuest/Txt_{}"}, Terms("DailyQuest", quests)},
            {{"HelpPage", "Txt_Question{}"}, Terms("Support", questions)},
            {{"HelpPage", "Txt_Answer{}"}, Terms("Support", answers)},
        };
    }
};

TEST_F(NamesInTheContent, EveryTermThatCodeNamesIsTranslated) {
    std::vector<std::string_view> listed;
// ScriptTerms.def is a list of TERM lines; with this definition, including it turns each line into
// a push of the constant of that name. The macro is removed right after, so that it cannot affect
// later code.
#define TERM(Group, Id) listed.push_back(ScriptTerms::Group::Id);
#include "ui/common/ScriptTerms.def"
#undef TERM
    for (const std::string_view term : listed)
        EXPECT_TRUE(Has(term)) << term << " is listed in ScriptTerms.def";

    // Known groups filter the matches below: a path-like literal whose first part is no
    // translation group is not taken for a full term.
    const std::set<std::string> groups = TranslationGroups();
    // regex_match has to cover the whole literal. `full` takes a group with an id, such as
    // "Skins/Txt_X", `bare` takes an id alone, and `helper` takes what a helper puts before an id:
    // "Skins/" or "Skins/{}". A mere "Txt_" matches neither of the first two, since at least one
    // character must follow.
    const std::regex full(R"((\w+)/((?:Txt|Btn)_\w+))"), bare(R"((?:Txt|Btn)_\w+)"), helper(R"((\w+)/(\{\})?)");
    const auto built = BuiltTerms();
    size_t checked = 0;
    for (const Source& source : Sources()) {
        SCOPED_TRACE(source.path.string());
        // The groups that the file's own helpers put before a bare id.
        std::set<std::string> own;
        // The helpers are collected in a pass of their own, before any term is judged, because a
        // helper may stand below its first use in the file.
        for (const Literal& literal : source.literals)
            if (std::smatch match; std::regex_match(literal.text, match, helper) && groups.contains(match[1]))
                own.insert(match[1]);
        // This searches the raw text, as the group is an enum value here and not a literal. The
        // comma after it keeps a group from matching a longer one that starts with the same
        // letters.
        for (const std::string& group : groups)
            if (source.text.find("LocalizationTab::" + group + ",") != std::string::npos)
                own.insert(group);

        for (const Literal& literal : source.literals) {
            if (literal.text.size() > 80) // a sentence or a format, which no name is
                continue;
            std::smatch match;
            // The order of the branches decides the check. "Skins/Txt_X" is looked up as it is and
            // "Txt_X" is tried in the groups. "Txt_SharkName" followed by a plus would match
            // `bare`, but being added to it falls through to the last branch, where its file and
            // text must be a key of BuiltTerms.
            if (std::regex_match(literal.text, match, full) && groups.contains(match[1]) && !literal.isAddedTo) {
                EXPECT_TRUE(Has(literal.text)) << literal.text;
                ++checked;
            } else if (std::regex_match(literal.text, bare) && !literal.isAddedTo) {
                // A helper of another file may add the group, so a file without one of its own may use any.
                const auto& searched = own.empty() ? groups : own;
                // One group that has the id is enough, so with several groups in play this shows
                // that the term exists, not that the code joins it to the right group.
                EXPECT_TRUE(std::ranges::any_of(
                    searched, [&](const std::string& group) { return Has(group + "/" + literal.text); }))
                    << literal.text << " in " << (own.empty() ? "any group" : fmt::format("{}", fmt::join(own, ", ")));
                ++checked;
            } else if (literal.text.find("Txt_") != std::string::npos ||
                       literal.text.find("Btn_") != std::string::npos) {
                const auto terms = built.find({literal.file, literal.text});
                if (terms == built.end()) {
                    ADD_FAILURE() << "\"" << literal.text << "\" begins a term that is built at run time: say how in "
                                  << "BuiltTerms, so that each term that it makes is checked";
                    // Without an entry there is nothing to go through, and the end iterator must
                    // not be read below; the scan goes on, so one run reports each such literal.
                    continue;
                }
                // An empty list would pass the loop below without a single lookup, for example
                // when a table came out empty.
                EXPECT_FALSE(terms->second.empty()) << literal.text;
                for (const std::string& term : terms->second)
                    EXPECT_TRUE(Has(term)) << term << ", built from \"" << literal.text << "\"";
            }
        }
    }
    // Counts only the terms found written out, in full or bare; the terms made by BuiltTerms and
    // those of ScriptTerms.def do not add to it.
    EXPECT_GT(checked, 200u) << "the sources were not found, or not read";
}

// Works in two parts: first the paths written as literals, then the names that the tables hold.
// Both go through NamedTemplate, whose result converts to false when it has no template for the
// name.
TEST_F(NamesInTheContent, EveryTemplatePathInTheCodeAndTheTablesNamesATemplate) {
    // The templates and screens name what they make; the scenes and the game's code ask for it.
    const std::regex path(R"((?:run|models|levels)/[A-Za-z_/]+[A-Za-z_])");
    for (const Source& source : Sources()) {
        // Only the folder that directly holds the file counts; a file in a folder below
        // `templates` is checked like the others.
        const std::string folder = source.path.parent_path().filename();
        if (folder == "templates" || folder == "screens")
            continue;
        for (const Literal& literal : source.literals)
            if (std::regex_match(literal.text, path) && !literal.isAddedTo)
                EXPECT_TRUE(NamedTemplate(literal.text)) << literal.text << " in " << source.path.string();
    }

    // The stage's pools, and each spawn list that the spawners ask for at each threat.
    const InitialPoolsConfig pools = InitialPoolsConfig::Load();
    // Resolve is handed the same lookup that the test uses, so the spawn tables get their
    // templates by name through it.
    const SpawnTables tables = ThreatLevelSpawnsConfig::Load().Resolve(NamedTemplate);
    for (const auto& [stage, pool] : pools.initialPools) {
        SCOPED_TRACE(EnumName(stage));
        for (const auto* list : {&pool.pickupList, &pool.floatingScoreList, &pool.bulletList, &pool.deathVFXList,
                                 &pool.coinList, &pool.powerUpList})
            for (const std::string& name : *list)
                EXPECT_TRUE(NamedTemplate(name)) << name;
        // Goes through the full product of threats and types for each stage that has pools; a
        // combination counts as missing when Spawns throws.
        for (const ThreatLevel threat : EnumValues<ThreatLevel>())
            for (const SpawnType type : EnumValues<SpawnType>())
                EXPECT_NO_THROW(tables.Spawns(stage, threat, type)) << EnumName(threat) << " " << EnumName(type);
    }
}

// The values of an enum that the code names, such as every X of `StageType::X`.
template <class E>
std::set<E> NamedInTheCode(std::string_view enumName) {
    // The enum's name is passed as text, since it is searched for in the sources, and must agree
    // with E by the caller's care. The word boundary keeps `MyStageType::X` from counting as
    // `StageType::X`.
    const std::regex named(fmt::format(R"(\b{}::(\w+))", enumName));
    std::set<E> values;
    for (const Source& source : Sources()) {
        if (source.path.string().find("/src/platform/") != std::string::npos)
            continue;
        // Each match's first group is the bare name after the colons. What ParseEnum does not know
        // as a value of E is dropped without a failure, and the set keeps a value once, however
        // often the code names it.
        for (auto value = std::sregex_iterator(source.text.begin(), source.text.end(), named);
             value != std::sregex_iterator(); ++value)
            if (const auto parsed = ParseEnum<E>((*value)[1].str()))
                values.insert(*parsed);
    }
    return values;
}

TEST_F(NamesInTheContent, EveryRowThatTheCodeNamesIsInItsTable) {
    const auto products = LoadDataFile<std::map<std::string, std::vector<Purchasing::ItemInfo>>>("products.json");
    // Five digits, a name and a tier, such as "12345_coins_tier2". A literal of another shape is
    // not taken for a product id and is not checked.
    const std::regex productId(R"(\d{5}_\w+_tier\d+)");
    for (const Source& source : Sources())
        for (const Literal& literal : source.literals)
            if (std::regex_match(literal.text, productId))
                EXPECT_TRUE(std::ranges::any_of(products.at("products"),
                                                [&](const auto& row) { return row.id == literal.text; }))
                    << literal.text << " in " << source.path.string();

    const auto achievements = AchievementsConfig::Load();
    // Only values that the code mentions are asked for, so a value that exists in the enum alone
    // needs no row. None is left out, as it stands for no achievement.
    for (const AchievementId id : NamedInTheCode<AchievementId>("AchievementId"))
        if (id != AchievementId::None)
            EXPECT_TRUE(achievements.GetWithId(id)) << EnumName(id);
    // Goes the other way, from the table to the templates: each row may name up to three skins,
    // and an empty name means that there is no prize of that kind.
    for (const Achievement& row : achievements.achievements)
        for (const std::string* skin : {&row.rewardSkin, &row.androidSkin, &row.iosSkin})
            if (!skin->empty())
                EXPECT_TRUE(NamedTemplate(*skin)) << *skin << ", the prize of " << EnumName(row.id);

    const auto skins = LoadDataFile<SkinsConfig>("skins.json");
    for (const SharkSkinType type : NamedInTheCode<SharkSkinType>("SharkSkinType"))
        if (type != SharkSkinType::DeviceMordax) // dressed as the phone it is played on, below
            EXPECT_TRUE(skins.sharkSkins.contains(type)) << EnumName(type);
    EXPECT_TRUE(NamedTemplate(skins.deviceSharkAndroid) && NamedTemplate(skins.deviceSharkIos));
    for (const BoatSkinType type : NamedInTheCode<BoatSkinType>("BoatSkinType"))
        EXPECT_TRUE(skins.boatSkins.contains(type)) << EnumName(type);
    const auto powerUps = LoadDataFile<PowerUpDataConfig>("powerups.json");
    for (const PowerUpType type : NamedInTheCode<PowerUpType>("PowerUpType"))
        EXPECT_TRUE(powerUps.info.contains(type)) << EnumName(type);

    // A stage that the code names is played: it needs its pools and its spawn tables.
    const InitialPoolsConfig pools = InitialPoolsConfig::Load();
    const ThreatLevelSpawnsConfig spawns = ThreatLevelSpawnsConfig::Load();
    // Both tables must have the stage; a failure names the stage but not which of the two lacks
    // it.
    for (const StageType stage : NamedInTheCode<StageType>("StageType"))
        if (stage != StageType::None)
            EXPECT_TRUE(pools.initialPools.contains(stage) && spawns.threatConfigs.contains(stage)) << EnumName(stage);
}

// The names that code gives an animator, by the file that gives them: the triggers that it sets, and the states that
// it plays. A call whose argument is forwarded to SetTrigger counts as setting it.
struct AnimatorNames {
    // The keys are file names with their extension, such as "Radar.cpp", unlike Literal::file,
    // which is a stem. templatesOf uses the same form, and the two must agree for its lookup to
    // succeed.
    std::map<std::string, std::set<std::string>> triggers, states;
};

AnimatorNames NamesGivenToAnimators() {
    // `trigger` takes everything up to the end of the statement, so a choice such as
    // `SetTrigger(won ? "Win" : "Lose");` gives both names. `state` takes only a Play call whose
    // sole argument is a literal. A name passed in a variable is not seen, which is why the
    // functions that forward their argument are listed beside SetTrigger.
    const std::regex trigger(R"(\b(?:SetTrigger|SetBannerTrigger|ShowFinalButtons)\(([^;]*)\);)"),
        state(R"(\bPlay\(\"(\w+)\"\))"), quoted(R"(\"(\w+)\")");
    AnimatorNames names;
    for (const Source& source : Sources()) {
        if (source.path.string().find("/src/platform/") != std::string::npos)
            continue;
        const std::string file = source.path.filename();
        // Two searches, one inside the other: the outer finds each call, the inner each quoted
        // word among its arguments. The arguments are copied to a string first, because the inner
        // iterator needs text that outlives it.
        for (auto call = std::sregex_iterator(source.text.begin(), source.text.end(), trigger);
             call != std::sregex_iterator(); ++call) {
            const std::string arguments = (*call)[1];
            for (auto name = std::sregex_iterator(arguments.begin(), arguments.end(), quoted);
                 name != std::sregex_iterator(); ++name)
                names.triggers[file].insert((*name)[1]);
        }
        for (auto call = std::sregex_iterator(source.text.begin(), source.text.end(), state);
             call != std::sregex_iterator(); ++call)
            names.states[file].insert((*call)[1]);
    }
    return names;
}

// Each animator of the templates.
std::vector<Animator*> AnimatorsOf(const std::vector<std::string>& paths) {
    std::vector<Animator*> animators;
    for (const std::string& path : paths) {
        const Template made = NamedTemplate(path);
        // A path without a template adds no animators here. For a file in templatesOf the check
        // then fails with that path, since no animator is left to know the name.
        if (!made)
            continue;
        // Inactive objects are included because a part of a model or screen may be switched off
        // until the moment its trigger is set.
        auto found = made.Prototype().FindAllInChildren<Animator>(Inactive::Include);
        animators.insert(animators.end(), found.begin(), found.end());
    }
    return animators;
}

TEST_F(NamesInTheContent, EveryTriggerAndStateThatCodeGivesAnAnimatorIsThere) {
    const AnimatorNames names = NamesGivenToAnimators();
    // With no triggers found the checks at the end would have nothing to go through and would
    // pass.
    ASSERT_FALSE(names.triggers.empty());

    // The world's templates that a file's names go to: each of them must know each name.
    const auto skins = LoadDataFile<SkinsConfig>("skins.json");
    std::vector<std::string> sharks, boats, runSharks, pickups, powerUps;
    for (const auto& [type, row] : skins.sharkSkins)
        sharks.push_back(row.model);
    for (const auto& [type, row] : RunSharkTemplates::Skins(skins).sharkSkins)
        runSharks.push_back(row.model);
    for (const auto& [type, row] : skins.boatSkins)
        boats.push_back(row.model);
    for (const auto& [stage, pool] : InitialPoolsConfig::Load().initialPools) {
        pickups.insert(pickups.end(), pool.pickupList.begin(), pool.pickupList.end());
        powerUps.insert(powerUps.end(), pool.powerUpList.begin(), pool.powerUpList.end());
    }
    // A file listed here is held to the stricter rule: each of its templates must have an animator
    // that knows each name. When a file that drives such templates is renamed or split, its entry
    // has to follow, or its names are looked for in the scenes instead.
    const std::map<std::string, std::vector<std::string>> templatesOf{
        {"PlayerBehaviorMovement.cpp", sharks},
        {"PlayerBehaviorGrowth.cpp", boats},
        {"Radar.cpp", boats},
        {"Player.cpp", runSharks},
        {"PlayerEating.cpp", runSharks},
        {"PlayerGrowth.cpp", runSharks},
        {"PlayerMovement.cpp", runSharks},
        {"PowerUp.cpp", powerUps},
    };

    // Everything else goes to the screens and the cameras, which live in the scenes: some animator of the lobby or
    // the run must know the name.
    StartGame({.settings = {{"ads", "none"}}});
    // These values are stored before the wait for the menu, so the scenes that load from there on
    // find them already set.
    Prefs::SetBool("Consented", true);
    Prefs::SetInt(MordaxModeManager::firstPlayKey, 1);
    Prefs::SetBool(StageOnboardingManager::completeKey, true);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }));
    std::vector<Animator*> inScenes;
    // Appends the animators of whatever scenes are loaded at the moment of the call, so it has to
    // be run again after each change of scene.
    const auto collect = [&inScenes] {
        for (SceneObject* root : Scenes::Roots()) {
            auto found = root->FindAllInChildren<Animator>(Inactive::Include);
            inScenes.insert(inScenes.end(), found.begin(), found.end());
        }
    };
    collect();
    std::set<std::string> knownTriggers, knownStates;
    // Keeps the names that an animator accepts and not the animator, so what one scene taught
    // stays valid after that scene is gone. A name is known as soon as one animator accepts it.
    const auto learn = [&](const std::vector<Animator*>& animators) {
        for (Animator* animator : animators) {
            for (const auto& [file, triggers] : names.triggers)
                for (const std::string& name : triggers)
                    if (animator->TakesTrigger(name))
                        knownTriggers.insert(name);
            for (const auto& [file, states] : names.states)
                for (const std::string& name : states)
                    if (animator->HasState(name))
                        knownStates.insert(name);
        }
    };
    learn(inScenes);
    // The menu's animators have been asked already, and the pointers must not be used once the
    // next scene replaces the menu.
    inScenes.clear();
    Scenes::Load("MordaxModeScene");
    // Waits for the run's player and not just for the scene, so that the objects collected next
    // include those made while the run starts.
    ASSERT_TRUE(RunUntil([] { return MordaxModeManager::player->Get() != nullptr; }));
    collect();
    learn(inScenes);
    // Pickups are spawned in the course of a run, so their animators are taken from the templates
    // instead of being waited for in the scene.
    learn(AnimatorsOf(pickups));
    // The chest is built from its config and not found by a path, so it cannot go through
    // AnimatorsOf.
    const Template chest = RunConsumables::Chest(std::make_shared<const SunkenChestConfig>(SunkenChestConfig::Load()));
    learn(chest.Prototype().FindAllInChildren<Animator>(Inactive::Include));

    // One routine for triggers and states: it picks the strict rule for files in templatesOf and
    // the loose one for the rest, and the trace adds the file that gives the name to each failure.
    const auto check = [&](const std::map<std::string, std::set<std::string>>& given, bool areStates) {
        for (const auto& [file, wanted] : given) {
            SCOPED_TRACE(file);
            for (const std::string& name : wanted) {
                const auto kind = areStates ? "state" : "trigger";
                if (const auto templates = templatesOf.find(file); templates != templatesOf.end()) {
                    // Each template is asked separately, so that one model that knows the name
                    // cannot cover for another that does not. Within a template one animator is
                    // enough.
                    for (const std::string& path : templates->second)
                        EXPECT_TRUE(std::ranges::any_of(AnimatorsOf({path}),
                                                        [&](const Animator* animator) {
                                                            return areStates ? animator->HasState(name)
                                                                             : animator->TakesTrigger(name);
                                                        }))
                            << path << " has no " << kind << " " << name;
                } else {
                    EXPECT_TRUE((areStates ? knownStates : knownTriggers).contains(name))
                        << "no animator in the scenes has the " << kind << " " << name;
                }
            }
        }
    };
    check(names.triggers, false);
    check(names.states, true);
}

} // namespace
