/*
 * Checks that terms lead to texts, whether code names them through constants or builds them from a
 * tab and an id. Both ways must meet in the same group/id key. A key with no text comes back as
 * the text itself, with an error in the log.
 */
#include "ui/common/ScriptLocalization.h"

#include "flow/services/Services.h"
#include "support/EngineTest.h"

using ScriptLocalizationTest = EngineTest;

TEST_F(ScriptLocalizationTest, EveryTermThatCodeNamesHasAnEnglishText) {
    const Localization& localization = Engine::Get<Localization>();
// The included list uses TERM for its terms, so one added there without an English text fails here
// with no change to the test.
#define TERM(Group, Id) EXPECT_TRUE(localization.Has(ScriptTerms::Group::Id)) << ScriptTerms::Group::Id;
#include "ui/common/ScriptTerms.def"
#undef TERM
    // Looked up by group and id in play rather than named.
    using enum Services::LocalizationTab;
    // The first pair spells out its type for the plain braces after it to follow. The keys are put
    // together as in Dialog/Btn_Yes.
    for (const auto& [tab, id] : {std::pair{Dialog, "Txt_WantToQuit"},
                                  {Dialog, "Btn_Yes"},
                                  {Dialog, "Btn_No"},
                                  {RateBox, "Btn_Postpone"},
                                  {Match, "Txt_Max"},
                                  {GameModes, "Btn_MordaxMode"},
                                  {Loading, "Txt_Message9"},
                                  {Skins, "Txt_BoatNamePirateBoat"}})
        EXPECT_TRUE(localization.Has(fmt::format("{}/{}", tab, id))) << id;
}

TEST_F(ScriptLocalizationTest, ANamedTermAndALookupByTabGiveTheSameText) {
    EXPECT_EQ(ScriptTerms::MordaxModeHUD::Txt_BestScore, "MordaxModeHUD/Txt_BestScore");
    EXPECT_EQ(ScriptLocalization::Match::Txt_KillShot(),
              Services::GetTranslationByID(Services::LocalizationTab::Match, "Txt_KillShot"));
    EXPECT_EQ(Services::GetTranslationByID(Services::LocalizationTab::GameModes, "Btn_Local"),
              Translate("GameModes/Btn_Local"));
    // Two empty texts would be equal too, so this rules that out.
    EXPECT_FALSE(Translate("GameModes/Btn_Local").empty());
}

TEST_F(ScriptLocalizationTest, AMissingTermShowsItsNameAndLogsAnError) {
    EXPECT_EQ(Services::GetTranslationByID(Services::LocalizationTab::Lobby, "Txt_Nowhere"), "Lobby/Txt_Nowhere");
    // Asking for the error also excuses it. Unasked, it would fail the test at its end.
    EXPECT_TRUE(Logged("Lobby/Txt_Nowhere"));

    Services::GenerateLocalization(Services::LocalizationTab::Lobby, "Txt_Nowhere", "Here");
    EXPECT_EQ(Services::GetTranslationByID(Services::LocalizationTab::Lobby, "Txt_Nowhere"), "Here");
}
