#include "MenuTestSupport.h"

#include "support/GLTestContext.h"

#include "menus/AchievementsTableViewController.h"
#include "menus/MenuAchievementsLayer.h"
#include "menus/MenuHomeLayer.h"
#include "menus/MenuSettingsLayer.h"
#include "model/Achievement.h"
#include "widgets/MenuButton.h"

#include "engine/render/GLES2Renderer.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

#include <SDL.h>

#include <set>

// Opens the home sheet's pages in a scene drawn by the real GLES2 backend in
// a hidden offscreen window, as the game draws them, saves a screenshot of
// the settings page and of the achievements list next to the test program,
// and checks the rows that show against the node tree.
class MenuScreenshotTest : public MenuTest {
protected:
    // Half the design size: the frame scale is 0.5.
    static constexpr int kFrameWidth = 384;
    static constexpr int kFrameHeight = 512;

    void SetUp() override
    {
        MenuTest::SetUp();
        if (!glTestContext(kFrameWidth, kFrameHeight))
            GTEST_SKIP() << "no GLES 2 context: " << SDL_GetError();
        gl_ = engine::GLES2Renderer::create();
        ASSERT_NE(gl_, nullptr);
        engine::Renderer::setCurrent(gl_.get());
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(kFrameWidth, kFrameHeight);
        director->setRenderer(gl_.get());
    }

    void TearDown() override
    {
        // GL objects go while the context still exists.
        MenuTest::TearDown();
        gl_.reset();
        engine::Renderer::setCurrent(nullptr);
    }

    // Draws one more frame, saves it and reads the file back.
    engine::Image screenshot(const std::string& file)
    {
        frame();
        const std::string path = (std::filesystem::current_path() / file).string();
        EXPECT_TRUE(engine::Screenshot::saveToFile(*gl_, path));
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        std::optional<engine::Image> image = engine::Image::decodePng(bytes, error);
        EXPECT_TRUE(image) << error;
        return image.value_or(engine::Image());
    }

    // RGB at a world point of a frame read back top row first.
    static engine::Color3B at(const engine::Image& frame, engine::Point world)
    {
        const int x = static_cast<int>(world.x * kFrameWidth / kWidth);
        const int y = static_cast<int>(world.y * kFrameHeight / kHeight);
        const std::uint8_t* p =
            &frame.pixels[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    static void expectGrey(engine::Color3B color, int level, const char* what)
    {
        EXPECT_NEAR(color.r, level, 3) << what;
        EXPECT_NEAR(color.g, level, 3) << what;
        EXPECT_NEAR(color.b, level, 3) << what;
    }

    // The texts of the labels that show on screen under node.
    static std::set<std::string> shownTexts(const engine::Node* node)
    {
        std::set<std::string> texts;
        collectTexts(node, texts);
        return texts;
    }

    static void collectTexts(const engine::Node* node, std::set<std::string>& texts)
    {
        if (!node->isVisible())
            return;
        if (auto* label = dynamic_cast<const engine::Label*>(node)) {
            const engine::Point world = label->convertToWorldSpace({0, 0});
            const bool onScreen = world.x < kWidth && world.x + label->getContentSize().width > 0 &&
                                  world.y < kHeight && world.y + label->getContentSize().height > 0;
            if (onScreen && !label->getString().empty())
                texts.insert(label->getString());
        }
        for (const auto& child : node->getChildren())
            collectTexts(child, texts);
    }

    std::unique_ptr<engine::GLES2Renderer> gl_;
};

TEST_F(MenuScreenshotTest, SettingsPageAndAchievementsListShowTheirRows)
{
    MenuHomeLayer* sheet = MenuHomeLayer::create();
    ASSERT_NE(sheet, nullptr);
    scene_->addChild(sheet);
    frame();

    tap(worldPosition(sheet->getSettingsButton()));
    wait(0.25f);
    auto* settings = dynamic_cast<MenuSettingsLayer*>(sheet->getChildLayer());
    ASSERT_NE(settings, nullptr);
    engine::Image settingsShot = screenshot("menus_settings.png");
    ASSERT_EQ(settingsShot.width, kFrameWidth);
    ASSERT_EQ(settingsShot.height, kFrameHeight);
    const std::set<std::string> settingsTexts = shownTexts(scene_);
    for (const char* text : {"MenuSettingsTitle", "MenuButtonDone", "GameSettingsSFX", "GameSettingsMusic",
                             "GameSettingsLeftHanded", "GameSettingsVibration", "On", "Off"})
        EXPECT_EQ(settingsTexts.count(text), 1u) << text;
    // The sheet slid off: its own buttons no longer show.
    EXPECT_EQ(settingsTexts.count("MenuGameStatsTitle"), 0u);
    expectGrey(at(settingsShot, {5, kHeight / 6}), 242, "lower band");
    expectGrey(at(settingsShot, {5, kHeight / 2}), 255, "page");

    tap(worldPosition(settings->getDoneButton()));
    wait(0.25f);
    tap(worldPosition(sheet->getAchievementsButton()));
    wait(0.25f);
    auto* achievements = dynamic_cast<MenuAchievementsLayer*>(sheet->getChildLayer());
    ASSERT_NE(achievements, nullptr);
    engine::Image listShot = screenshot("menus_achievements.png");
    const std::set<std::string> listTexts = shownTexts(scene_);
    EXPECT_EQ(listTexts.count("MenuAchievementsTitle"), 1u);
    engine::Array<Achievement>* rows = achievements->getList()->getAchievements();
    ASSERT_GE(rows->count(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(listTexts.count(rows->objectAt(i)->getTitle()), 1u) << rows->objectAt(i)->getTitle();
    // The first row's icon is the grey placeholder: nothing is earned yet.
    const float rowTop = 5 * kHeight / 6;
    expectGrey(at(listShot, {0.05f * kWidth + 100, rowTop - 220}), 128, "first icon");
}
