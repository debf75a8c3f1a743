#include "model/CoinShootingLevel.h"
#include "model/DancingLevel.h"
#include "model/HobbyHorseLevel.h"
#include "model/LassoLevel.h"
#include "model/ShootingGalleryLevel.h"
#include "platform/JavaHost.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/host/HostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::RefPtr;

namespace {

std::vector<RefPtr<Level>> allLevels()
{
    return {ShootingGalleryLevel::create(), HobbyHorseLevel::create(), CoinShootingLevel::create(),
            LassoLevel::create(), DancingLevel::create()};
}

std::vector<std::string> keys(const engine::Array<Achievement>& achievements)
{
    std::vector<std::string> result;
    for (const Achievement* achievement : achievements)
        result.push_back(achievement->getKey());
    return result;
}

class LevelTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::HostBridge::getInstance()->unregisterAll();
        engine::HostBridge::getInstance()->clearCallLog();
        engine::AutoreleasePool::instance().drain();
    }

    // The host formats 1234 as "1,234" and translates keys as "<key>!".
    void installTextHost()
    {
        auto* host = engine::HostBridge::getInstance();
        host->registerMethod(JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return std::get<std::int64_t>(args.at(0)) == 1234 ? "1,234" : "?";
                             });
        host->registerMethod(JavaHost::kClassPath, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 return std::get<std::string>(args.at(0)) + "!";
                             });
    }
};

} // namespace

TEST_F(LevelTest, RegistryValues)
{
    struct Expected {
        const char* key;
        const char* closedImage;
        bool landscape;
        bool showsAnimation;
        bool loops;
        float balloonX;
        const char* prefix;
    };
    const Expected table[] = {
        {"shooting_gallery", "", false, false, false, 0.25f, "sg"},
        {"hoofwhirl", "UI/BUILDINGS/03_Hoofwhirl_closed.png", true, true, false, 0.85f, "hh"},
        {"coin_shooter", "UI/BUILDINGS/02_CoinTosser_closed.png", false, true, true, 0.15f, "cs"},
        {"steerstorm", "UI/BUILDINGS/04_Lasso_closed.png", true, true, false, 0.35f, "las"},
        {"bootjive", "UI/BUILDINGS/05_Disco_closed.png", false, true, false, 0.68f, "danc"},
    };
    std::vector<RefPtr<Level>> levels = allLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = *levels[i];
        const Expected& expected = table[i];
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(level.getKey(), expected.key);
        EXPECT_EQ(level.getClosedBuildingImage(), expected.closedImage);
        EXPECT_EQ(level.getRequiresLandscape(), expected.landscape);
        EXPECT_EQ(level.getShowsBuildingAnimation(), expected.showsAnimation);
        EXPECT_EQ(level.getSoundFileLoops(), expected.loops);
        EXPECT_EQ(level.getBalloonPosition().x, expected.balloonX);

        // Nine achievements "<prefix>01".."<prefix>09", every one with a
        // game-services identifier; the master "<prefix>00" is progressive.
        std::vector<std::string> expectedKeys;
        for (int n = 1; n <= 9; ++n)
            expectedKeys.push_back(expected.prefix + std::string("0") + std::to_string(n));
        EXPECT_EQ(keys(*level.getAchievements()), expectedKeys);
        for (const Achievement* achievement : *level.getAchievements())
            EXPECT_FALSE(achievement->getAndroidKey().empty()) << achievement->getKey();
        const Achievement& master = *level.getMasterAchievement();
        EXPECT_EQ(master.getKey(), expected.prefix + std::string("00"));
        EXPECT_TRUE(master.getProgressive());
        EXPECT_FALSE(master.getAndroidKey().empty());
        EXPECT_FALSE(level.getLeaderboardKey().empty());
        EXPECT_EQ(level.getFacebookSharingImage().rfind("https://", 0), 0u);
    }
    EXPECT_EQ(levels[3]->getMasterAchievement()->getPointsRequired(), 1);
    EXPECT_EQ(levels[2]->getMasterAchievement()->getPointsRequired(), 9);
    EXPECT_EQ(levels[1]->getRolloverSound(), "UI/TWK_M-Hoofwhirl");
    EXPECT_EQ(levels[4]->getSharingImage(), "Sharing/Bootjive.png");
}

TEST_F(LevelTest, AchievementsForScoreLooksAtTheFirstThreeOnly)
{
    struct Case {
        RefPtr<Level> level;
        long score;
        std::vector<std::string> earned;
    };
    const Case cases[] = {
        {HobbyHorseLevel::create(), 299, {}},
        {HobbyHorseLevel::create(), 300, {"hh01"}},
        {HobbyHorseLevel::create(), 1199, {"hh01"}},
        {HobbyHorseLevel::create(), 6000, {"hh01", "hh02", "hh03"}},
        {LassoLevel::create(), 1500, {"las01", "las02"}},
        // sg07 needs -200 but sits beyond the score achievements.
        {ShootingGalleryLevel::create(), -500, {}},
        {CoinShootingLevel::create(), 50, {"cs01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level->getKey() + " " + std::to_string(c.score));
        EXPECT_EQ(keys(*c.level->achievementsForScore(c.score)), c.earned);
    }
}

TEST_F(LevelTest, TutorialPages)
{
    std::vector<LevelTutorial> gallery = ShootingGalleryLevel::create()->getTutorials();
    ASSERT_EQ(gallery.size(), 5u);
    EXPECT_EQ(gallery[3].getAnimation(), "ShootingGallery/Tutorials_SG_3");
    EXPECT_TRUE(gallery[3].getImage().empty());
    EXPECT_NEAR(gallery[3].getAnimationFPS(), 16.67f, 0.01f);
    EXPECT_TRUE(gallery[4].getTextKey().empty());

    std::vector<std::string> hobbyKeys;
    for (const LevelTutorial& page : HobbyHorseLevel::create()->getTutorials()) {
        hobbyKeys.push_back(page.getTextKey());
        EXPECT_TRUE(page.getAnimation().empty());
        EXPECT_EQ(page.getAnimationFPS(), 0);
    }
    EXPECT_EQ(hobbyKeys, (std::vector<std::string>{"Tutorials_HH_0", "Tutorials_HH_1", "Tutorials_HH_3",
                                                   "Tutorials_HH_2"}));

    EXPECT_EQ(CoinShootingLevel::create()->getTutorials().size(), 4u);
    std::vector<LevelTutorial> dancing = DancingLevel::create()->getTutorials();
    ASSERT_EQ(dancing.size(), 3u);
    EXPECT_EQ(dancing[0].getAnimation(), "Rhythm/Tutorial_1");
    EXPECT_EQ(dancing[0].getAnimationFPS(), 25.0f);
    EXPECT_EQ(dancing[2].getImage(), "Tutorials/Tutorials_DC_03.png");
    EXPECT_EQ(LassoLevel::create()->getTutorials()[1].getAnimation(), "Steerstorm/Tutorial_2");

    EXPECT_TRUE(LevelTutorial(nullptr, "a.png", "", 0).getTextKey().empty());
}

TEST_F(LevelTest, ScoreFormattingAndSuffix)
{
    installTextHost();
    for (const RefPtr<Level>& level : allLevels()) {
        SCOPED_TRACE(level->getKey());
        bool metres = level->getKey() == "hoofwhirl";
        EXPECT_EQ(level->formattedScore(1234), metres ? "1,234MetresSuffix!" : "1,234");
        EXPECT_EQ(level->scoreSuffix(), metres ? "Metres!" : "Points!");
    }
}
