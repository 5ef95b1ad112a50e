/*
 * Installs the outside services into a bare engine, with no scene loaded by the tests, and checks
 * which implementations end up registered. Two of them put up a screen of their own, the help page
 * and the rating prompt. Those tests work them through the input queue and step frames, so a press
 * has its effect only once the engine has run. The fixture's window size matters to the
 * readability check, which measures texts as laid out in that window.
 */
#include "content/scenes/OutsideServices.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HapticsService.h"
#include "platform/services/LocalPush.h"
#include "platform/services/LocalRating.h"
#include "platform/services/LocalStore.h"
#include "platform/services/LocalSupport.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"

namespace {

// Does nothing on purpose: the test needs an implementation whose address it can recognise later.
struct QuietHaptics : HapticsService {
    void Initialize() override {}
    void Release() override {}
    void Play(HapticType) override {}
};

class OutsideServicesTest : public EngineTest {
protected:
    OutsideServicesTest() {
        // The smallest window that players have.
        Engine::Get<Screen>().width = 405;
        Engine::Get<Screen>().height = 720;
    }

    void Tap(const SceneObject& widget) {
        Input& input = Engine::Get<Input>();
        input.QueueTap(*WidgetQueries::ReachablePoint(widget));
        while (!input.IsQueueEmpty())
            Step();
        Step();
    }

    // Every text on screen fits its place and can be read.
    static void ExpectReadable() {
        // Hidden and empty texts are passed over, so call this while the screen under test is up
        // and a frame has laid it out.
        for (const SceneObject* object : WidgetQueries::Visible()) {
            const auto* text = object->Find<TextWidget>();
            if (!text || text->text.empty())
                continue;
            SCOPED_TRACE(object->Path());
            // The hundredth allows for float rounding in a text that fills its rectangle exactly.
            EXPECT_LE(text->TextSize().x, text->Rectangle().Size().x + 0.01f);
            EXPECT_LE(text->TextSize().y, text->Rectangle().Size().y + 0.01f);
            // The fitted size is in canvas units, and the scale turns it into window pixels: 22
            // units at a scale of 0.5 give 11, which just passes.
            EXPECT_GE(text->FittedSize() * Canvas::ScreenScale(), 11);
        }
    }
};

} // namespace

TEST_F(OutsideServicesTest, InstallsEachLocalServiceAndKeepsOneThatIsThereAlready) {
    // Has to come before the install call, which must find this slot taken and leave it; the last
    // check compares addresses to prove it.
    auto& haptics = Engine::Install<HapticsService, QuietHaptics>();
    InstallOutsideServices();
    EXPECT_NE(Engine::Find<BackendClient>(), nullptr);
    EXPECT_NE(dynamic_cast<LocalStore*>(Engine::Find<StoreService>()), nullptr);
    EXPECT_NE(dynamic_cast<LocalPush*>(Engine::Find<PushService>()), nullptr);
    EXPECT_NE(dynamic_cast<LocalSupport*>(Engine::Find<SupportService>()), nullptr);
    EXPECT_NE(dynamic_cast<LocalRating*>(Engine::Find<RatingService>()), nullptr);
    EXPECT_EQ(Engine::Find<HapticsService>(), &haptics);
}

TEST_F(OutsideServicesTest, TheHelpPageOpensOnceReadsWellAndClosesOnBack) {
    InstallOutsideServices();
    SupportService& support = Engine::Get<SupportService>();
    support.ShowFaq({});
    EXPECT_EQ(Scenes::FindByName("helpPage"), nullptr) << "nothing to show before support is installed";
    EXPECT_TRUE(Logged("before it was installed"));

    support.Install({"key", "support.invalid", "app"}, {});
    support.ShowFaq({});
    // The repeat comes before any frame has run, so the single canvas below shows that it did not
    // stack a second page.
    support.ShowFaq({});
    Step();
    ASSERT_NE(Scenes::FindByName("helpPage"), nullptr);
    EXPECT_EQ(Scenes::FindAll<Canvas>().size(), 1u);
    EXPECT_EQ(WidgetQueries::TextOf(*Scenes::FindByName("questionPurchases")), "A skin I own is missing.");
    ExpectReadable();

    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_EQ(Scenes::FindByName("helpPage"), nullptr);
}

TEST_F(OutsideServicesTest, TheRatingPromptOpensTheStoreLinkWhenThePlayerRates) {
    InstallOutsideServices();
    // A cast to a reference throws if another implementation is registered, which fails the test
    // here.
    auto& rating = dynamic_cast<LocalRating&>(Engine::Get<RatingService>());
    rating.Configure({.storeLink = "https://store.invalid/mordax"});
    std::vector<std::string> opened;
    Engine::Get<Device>().linkOpened.Add([&](const std::string& link) { opened.push_back(link); });

    rating.Show({.title = "Enjoying Mordax?",
                 .message = "A rating helps.",
                 .rateButton = "Rate it",
                 .postponeButton = "Later"});
    Step();
    ExpectReadable();
    Tap(*Scenes::FindByName("rateButton"));
    // Comparing the whole list also catches a link that is opened twice by one tap.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.invalid/mordax"});
    EXPECT_EQ(Scenes::FindByName("ratingPrompt"), nullptr);
    rating.Show({.title = "again"});
    EXPECT_EQ(Scenes::FindByName("ratingPrompt"), nullptr) << "a player who rated is not asked again";
}
