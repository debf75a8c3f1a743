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

// Each call creates new levels, and the returned references keep them alive. The order has to
// match levelTable(), since the two are compared by position.
std::vector<RefPtr<Level>> allLevels()
{
    return {ShootingGalleryLevel::create(), HobbyHorseLevel::create(), CoinShootingLevel::create(),
            LassoLevel::create(), DancingLevel::create()};
}

// Reduces achievements to their keys in array order, so that a failed comparison prints readable
// names instead of pointers.
std::vector<std::string> keys(const engine::Array<Achievement>& achievements)
{
    std::vector<std::string> result;
    for (const Achievement* achievement : achievements)
        result.push_back(achievement->getKey());
    return result;
}

// Needs no set-up: a test that formats text calls installTextHost() itself, and the rest run
// without those host methods.
class LevelTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The bridge is a single shared instance, so methods registered by one test would
        // otherwise still answer in the next.
        engine::HostBridge::getInstance()->unregisterAll();
        engine::HostBridge::getInstance()->clearCallLog();
        engine::AutoreleasePool::instance().drain();
    }

    // The host formats 1234 as "1,234" and translates keys as "<key>!".
    void installTextHost()
    {
        auto* host = engine::HostBridge::getInstance();
        // The class path, name and signature must match what the code under test asks for. "J" is
        // a Java long, which is why the argument is read as a 64-bit integer; std::get throws if
        // another type is held.
        host->registerMethod(JavaHost::kClassPath, "formattedNumberJNI", "(J)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 // Any number other than 1234 gives "?", so a score altered on its
                                 // way to the host shows up in the result.
                                 return std::get<std::int64_t>(args.at(0)) == 1234 ? "1,234" : "?";
                             });
        host->registerMethod(JavaHost::kClassPath, "localizedStringJNI", "(Ljava/lang/String;)Ljava/lang/String;",
                             [](const std::vector<engine::HostValue>& args) -> engine::HostValue {
                                 // The added "!" proves that the text went through the host: an
                                 // untranslated key would lack it.
                                 return std::get<std::string>(args.at(0)) + "!";
                             });
    }
};

// The five levels in registry order with every value of their registry
// rows and achievement tables: a typo in a threshold that gates the next
// level, an image or a flag shows here.
struct AchievementRow {
    // The table fills these structs by position, so fields may not be reordered without reordering
    // every row. Neighbouring strings have the same type, and the compiler would accept a swap.
    const char* key;
    const char* title;
    const char* description;
    const char* image;
    // May be negative: sg07 requires -200.
    int pointsRequired;
    // True for every master, and also for hh06, las07, danc08 and danc09.
    bool progressive;
};

struct LevelRow {
    // Also the name under which the level's part of the stored game state is found, so changing it
    // would detach saved progress.
    const char* key;
    const char* buildingImage;
    const char* buildingAnimation;
    // Separate from the animation's name: shooting_gallery names an animation but has false here.
    bool showsBuildingAnimation;
    // True for hoofwhirl and steerstorm only.
    bool landscape;
    // Empty for shooting_gallery, the one level without a closed picture.
    const char* closedBuildingImage;
    const char* rolloverSound;
    // True for coin_shooter only.
    bool rolloverLoops;
    const char* sharingImage;
    const char* balloonImage;
    // Both coordinates lie between 0 and 1 in every row.
    engine::Point balloonPosition;
    // The nine level achievements in order, then the master.
    std::vector<AchievementRow> achievements;
};

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the reference.
const std::vector<LevelRow>& levelTable()
{
    // In every row the first three achievements have rising thresholds, such as 100, 1000 and
    // 5000; these are the ones that achievementsForScore looks at. The last entry is the master,
    // which requires 9 everywhere except in steerstorm, where it requires 1.
    static const std::vector<LevelRow> table = {
        {"shooting_gallery", "UI/BUILDINGS/01_ShootingRange.png", "UI/01_ShootingRange", false, false, "",
         "UI/TWK_M-Shooting_Gallery", false, "Sharing/Shooting_Gallery.png", "UI/BALLOONS/Shooting_Gallery.png",
         {0.25f, 0.38f},
         {
        {"sg01", "SGAchievementTitle1", "SGAchievementDescription1", "Achievements/Achievements_00000.png", 100, false},
        {"sg02", "SGAchievementTitle2", "SGAchievementDescription2", "Achievements/Achievements_00001.png", 1000, false},
        {"sg03", "SGAchievementTitle3", "SGAchievementDescription3", "Achievements/Achievements_00002.png", 5000, false},
        {"sg04", "SGAchievementTitle4", "SGAchievementDescription4", "Achievements/Achievements_00003.png", 10, false},
        {"sg05", "SGAchievementTitle5", "SGAchievementDescription5", "Achievements/Achievements_00004.png", 20, false},
        {"sg06", "SGAchievementTitle6", "SGAchievementDescription6", "Achievements/Achievements_00005.png", 1000, false},
        {"sg07", "SGAchievementTitle7", "SGAchievementDescription7", "Achievements/Achievements_00006.png", -200, false},
        {"sg08", "SGAchievementTitle8", "SGAchievementDescription8", "Achievements/Achievements_00007.png", 500, false},
        {"sg09", "SGAchievementTitle9", "SGAchievementDescription9", "Achievements/Achievements_00008.png", 1000, false},
        {"sg00", "SGAchievementTitle0", "SGAchievementDescription0", "Achievements/Achievements_00027.png", 9, true},
         }},
        {"hoofwhirl", "UI/BUILDINGS/03_Hoofwhirl.png", "UI/03_Hoofwhirl", true, true,
         "UI/BUILDINGS/03_Hoofwhirl_closed.png", "UI/TWK_M-Hoofwhirl", false, "Sharing/Hoofwhirl.png",
         "UI/BALLOONS/Hoofwhirl.png", {0.85f, 0.39f},
         {
        {"hh01", "HHAchievementTitle1", "HHAchievementDescription1", "Achievements/Achievements_00009.png", 300, false},
        {"hh02", "HHAchievementTitle2", "HHAchievementDescription2", "Achievements/Achievements_00010.png", 1200, false},
        {"hh03", "HHAchievementTitle3", "HHAchievementDescription3", "Achievements/Achievements_00011.png", 6000, false},
        {"hh04", "HHAchievementTitle4", "HHAchievementDescription4", "Achievements/Achievements_00012.png", 10, false},
        {"hh05", "HHAchievementTitle5", "HHAchievementDescription5", "Achievements/Achievements_00013.png", 10, false},
        {"hh06", "HHAchievementTitle6", "HHAchievementDescription6", "Achievements/Achievements_00014.png", 100, true},
        {"hh07", "HHAchievementTitle7", "HHAchievementDescription7", "Achievements/Achievements_00015.png", 5, false},
        {"hh08", "HHAchievementTitle8", "HHAchievementDescription8", "Achievements/Achievements_00016.png", 3, false},
        {"hh09", "HHAchievementTitle9", "HHAchievementDescription9", "Achievements/Achievements_00017.png", 1, false},
        {"hh00", "HHAchievementTitle0", "HHAchievementDescription0", "Achievements/Achievements_00028.png", 9, true},
         }},
        {"coin_shooter", "UI/BUILDINGS/02_CoinTosser.png", "UI/02_CoinTosser", true, false,
         "UI/BUILDINGS/02_CoinTosser_closed.png", "UI/TWK_M-Coin_shooter", true, "Sharing/Coin_Tosser.png",
         "UI/BALLOONS/Coin_Shooter.png", {0.15f, 0.39f},
         {
        {"cs01", "CSAchievementTitle1", "CSAchievementDescription1", "Achievements/Achievements_00018.png", 50, false},
        {"cs02", "CSAchievementTitle2", "CSAchievementDescription2", "Achievements/Achievements_00019.png", 1000, false},
        {"cs03", "CSAchievementTitle3", "CSAchievementDescription3", "Achievements/Achievements_00020.png", 5000, false},
        {"cs04", "CSAchievementTitle4", "CSAchievementDescription4", "Achievements/Achievements_00021.png", 4, false},
        {"cs05", "CSAchievementTitle5", "CSAchievementDescription5", "Achievements/Achievements_00022.png", 100, false},
        {"cs06", "CSAchievementTitle6", "CSAchievementDescription6", "Achievements/Achievements_00023.png", 8, false},
        {"cs07", "CSAchievementTitle7", "CSAchievementDescription7", "Achievements/Achievements_00024.png", 1, false},
        {"cs08", "CSAchievementTitle8", "CSAchievementDescription8", "Achievements/Achievements_00025.png", 3, false},
        {"cs09", "CSAchievementTitle9", "CSAchievementDescription9", "Achievements/Achievements_00026.png", 100, false},
        {"cs00", "CSAchievementTitle0", "CSAchievementDescription0", "Achievements/Achievements_00029.png", 9, true},
         }},
        {"steerstorm", "UI/BUILDINGS/04_Lasso.png", "UI/04_Lasso", true, true, "UI/BUILDINGS/04_Lasso_closed.png",
         "Steerstorm/Moo/Mooo003.L", false, "Sharing/Steerstorm.png", "UI/BALLOONS/Steerstorm.png", {0.35f, 0.4f},
         {
        {"las01", "CCAchievementTitle1", "CCAchievementDescription1", "Achievements/Steerstorm/01_Rank_01.png", 100, false},
        {"las02", "CCAchievementTitle2", "CCAchievementDescription2", "Achievements/Steerstorm/02_Rank_02.png", 1500, false},
        {"las03", "CCAchievementTitle3", "CCAchievementDescription3", "Achievements/Steerstorm/03_Rank_03.png", 4000, false},
        {"las04", "CCAchievementTitle4", "CCAchievementDescription4", "Achievements/Steerstorm/04_big lasso.png", 1, false},
        {"las05", "CCAchievementTitle5", "CCAchievementDescription5", "Achievements/Steerstorm/05_Monogomous.png", 150,
         false},
        {"las06", "CCAchievementTitle6", "CCAchievementDescription6", "Achievements/Steerstorm/06_Lasso_Master.png", 4,
         false},
        {"las07", "CCAchievementTitle7", "CCAchievementDescription7", "Achievements/Steerstorm/07_carivor.png", 5000, true},
        {"las08", "CCAchievementTitle8", "CCAchievementDescription8", "Achievements/Steerstorm/08_Bull_Lover.png", 2, false},
        {"las09", "CCAchievementTitle9", "CCAchievementDescription9", "Achievements/Steerstorm/09_inascapable.png", 1,
         false},
        {"las00", "CCAchievementTitle0", "CCAchievementDescription0",
         "Achievements/Steerstorm/10_Steerstorm_Champion.png", 1, true},
         }},
        {"bootjive", "UI/BUILDINGS/05_Disco.png", "UI/05_Disco", true, false, "UI/BUILDINGS/05_Disco_closed.png",
         "UI/Dancing_Menu", false, "Sharing/Bootjive.png", "UI/BALLOONS/Bootjive.png", {0.68f, 0.39f},
         {
        {"danc01", "DCAchievementTitle1", "DCAchievementDescription1", "Achievements/Bootjive/01_Rank_01.png", 100, false},
        {"danc02", "DCAchievementTitle2", "DCAchievementDescription2", "Achievements/Bootjive/02_Rank_02.png", 1500, false},
        {"danc03", "DCAchievementTitle3", "DCAchievementDescription3", "Achievements/Bootjive/03_Rank_03.png", 4000, false},
        {"danc04", "DCAchievementTitle4", "DCAchievementDescription4", "Achievements/Bootjive/04_Maxed out.png", 5, false},
        {"danc05", "DCAchievementTitle5", "DCAchievementDescription5", "Achievements/Bootjive/05_Perfect_Start.png", 2,
         false},
        {"danc06", "DCAchievementTitle6", "DCAchievementDescription6", "Achievements/Bootjive/06_Blind_Perfection.png", 3,
         false},
        {"danc07", "DCAchievementTitle7", "DCAchievementDescription7", "Achievements/Bootjive/07_Syncopated.png", 200,
         false},
        {"danc08", "DCAchievementTitle8", "DCAchievementDescription8", "Achievements/Bootjive/08_Hat_Trick.png", 100, true},
        {"danc09", "DCAchievementTitle9", "DCAchievementDescription9", "Achievements/Bootjive/09_Kill Gallery.png", 6, true},
        {"danc00", "DCAchievementTitle0", "DCAchievementDescription0", "Achievements/Bootjive/10_Bootjive_Champion.png",
         9, true},
         }},
    };
    return table;
}

// Uses EXPECT throughout, so one run reports every wrong field of an achievement, and the trace
// names the row it belongs to.
void expectAchievement(const Achievement& achievement, const AchievementRow& row)
{
    SCOPED_TRACE(row.key);
    EXPECT_EQ(achievement.getKey(), row.key);
    EXPECT_EQ(achievement.getTitle(), row.title);
    EXPECT_EQ(achievement.getDescription(), row.description);
    EXPECT_EQ(achievement.getImage(), row.image);
    EXPECT_EQ(achievement.getPointsRequired(), row.pointsRequired);
    EXPECT_EQ(achievement.getProgressive(), row.progressive);
    // The table holds no Android keys, so a wrong but non-empty key passes here.
    EXPECT_FALSE(achievement.getAndroidKey().empty());
}

} // namespace

TEST_F(LevelTest, EveryLevelHoldsItsRegistryRowAndAchievementTable)
{
    std::vector<RefPtr<Level>> levels = allLevels();
    const std::vector<LevelRow>& table = levelTable();
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(levels.size(), table.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = *levels[i];
        const LevelRow& row = table[i];
        // Adds the level's key to each failure below, including those from expectAchievement,
        // which adds the achievement's key in turn.
        SCOPED_TRACE(row.key);
        EXPECT_EQ(level.getKey(), row.key);
        EXPECT_EQ(level.getBuildingImage(), row.buildingImage);
        EXPECT_EQ(level.getBuildingAnimation(), row.buildingAnimation);
        EXPECT_EQ(level.getShowsBuildingAnimation(), row.showsBuildingAnimation);
        EXPECT_EQ(level.getRequiresLandscape(), row.landscape);
        EXPECT_EQ(level.getClosedBuildingImage(), row.closedBuildingImage);
        EXPECT_EQ(level.getRolloverSound(), row.rolloverSound);
        EXPECT_EQ(level.getSoundFileLoops(), row.rolloverLoops);
        EXPECT_EQ(level.getSharingImage(), row.sharingImage);
        EXPECT_EQ(level.getBalloonImage(), row.balloonImage);
        EXPECT_EQ(level.getBalloonPosition(), row.balloonPosition);

        const engine::Array<Achievement>& achievements = *level.getAchievements();
        // getAchievements() leaves out the master, so nine entries plus one must equal the ten
        // rows. Stopping here also keeps the index below within the row.
        ASSERT_EQ(achievements.count() + 1, row.achievements.size());
        for (std::size_t n = 0; n < achievements.count(); ++n)
            expectAchievement(*achievements.objectAt(n), row.achievements[n]);
        // The master comes from its own getter and is matched with the last row.
        expectAchievement(*level.getMasterAchievement(), row.achievements.back());
        EXPECT_FALSE(level.getLeaderboardKey().empty());
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(level.getFacebookSharingImage().rfind("https://", 0), 0u);
    }
}

TEST_F(LevelTest, AchievementsForScoreLooksAtTheFirstThreeOnly)
{
    // The reference keeps the level alive as long as the case, so the loop can use it after the
    // table is built.
    struct Case {
        RefPtr<Level> level;
        long score;
        std::vector<std::string> earned;
    };
    // The scores sit on or just below a threshold: 299 earns nothing and 300 earns hh01, so
    // reaching the number exactly is enough. Results add up: 6000 gives all three hoofwhirl ranks
    // and not just the highest, while 1500 gives two for steerstorm, whose third needs 4000.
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
    // Pages count from 0. Page 3 shows an animation in place of an image, and page 4 has no text.
    std::vector<LevelTutorial> gallery = ShootingGalleryLevel::create()->getTutorials();
    ASSERT_EQ(gallery.size(), 5u);
    EXPECT_EQ(gallery[3].getAnimation(), "ShootingGallery/Tutorials_SG_3");
    EXPECT_TRUE(gallery[3].getImage().empty());
    // The rate is not a whole number, so it is compared with a tolerance; the 25 frames of the
    // dancing page can be compared exactly.
    EXPECT_NEAR(gallery[3].getAnimationFPS(), 16.67f, 0.01f);
    EXPECT_TRUE(gallery[4].getTextKey().empty());

    std::vector<std::string> hobbyKeys;
    for (const LevelTutorial& page : HobbyHorseLevel::create()->getTutorials()) {
        // Collects the keys in page order while checking that no page is animated; a still page
        // has a rate of 0.
        hobbyKeys.push_back(page.getTextKey());
        EXPECT_TRUE(page.getAnimation().empty());
        EXPECT_EQ(page.getAnimationFPS(), 0);
    }
    // The order is deliberate in the data checked here: page HH_3 comes before HH_2, so sorting by
    // the number in the key would be wrong.
    EXPECT_EQ(hobbyKeys, (std::vector<std::string>{"Tutorials_HH_0", "Tutorials_HH_1", "Tutorials_HH_3",
                                                   "Tutorials_HH_2"}));

    EXPECT_EQ(CoinShootingLevel::create()->getTutorials().size(), 4u);
    std::vector<LevelTutorial> dancing = DancingLevel::create()->getTutorials();
    // Must hold before the entries are indexed, the highest index used being 2.
    ASSERT_EQ(dancing.size(), 3u);
    EXPECT_EQ(dancing[0].getAnimation(), "Rhythm/Tutorial_1");
    EXPECT_EQ(dancing[0].getAnimationFPS(), 25.0f);
    EXPECT_EQ(dancing[2].getImage(), "Tutorials/Tutorials_DC_03.png");
    EXPECT_EQ(LassoLevel::create()->getTutorials()[1].getAnimation(), "Steerstorm/Tutorial_2");

    // A null text key has to become an empty string, since building a std::string from a null
    // pointer is undefined.
    EXPECT_TRUE(LevelTutorial(nullptr, "a.png", "", 0).getTextKey().empty());
}

TEST_F(LevelTest, ScoreFormattingAndSuffix)
{
    // Has to come before any formatting, because both the digits and the words are supplied by
    // these host methods.
    installTextHost();
    for (const RefPtr<Level>& level : allLevels()) {
        SCOPED_TRACE(level->getKey());
        // hoofwhirl is the only level measured in metres; the others count points.
        bool metres = level->getKey() == "hoofwhirl";
        // For 1234 the host gives "1,234", and hoofwhirl adds the translation of "MetresSuffix".
        // Point levels show the bare number.
        EXPECT_EQ(level->formattedScore(1234), metres ? "1,234MetresSuffix!" : "1,234");
        // The separate suffix uses another key, "Metres" and not "MetresSuffix", and here the
        // point levels do have a word.
        EXPECT_EQ(level->scoreSuffix(), metres ? "Metres!" : "Points!");
    }
}
