/*
 * Checks how an animation's sheet is found, scaled, held and forgotten. The directories HDR, HD
 * and SD are searched in that order, and the one that has the sheet gives the scale 1, 2 or 4. The
 * cache entry remembers path and scale; it holds texture and frames only after a preload. Purging
 * empties the entry but keeps it, and unloading removes it together with its frames and texture.
 */
#include "SpritesFixture.h"

#include "engine/render/SpriteBatchNode.h"

#include <filesystem>

using namespace sprites_test;

using AnimationCacheTest = SpritesTest;

// A sheet drawn for a lower tier is drawn larger, so it keeps its size on screen.
TEST_F(AnimationCacheTest, ScaleDoublesForEachDirectoryFurtherDown)
{
    struct Case {
        const char* directory;
        float scale;
    };
    for (Case c : {Case{"HDR", 1}, Case{"HD", 2}, Case{"SD", 4}}) {
        SCOPED_TRACE(c.directory);
        // Each tier gets a name of its own; with a shared one, later rounds would find the HDR
        // sheet or its cache entry again.
        const std::string name = std::string("tier_") + c.directory;
        writeSheet(c.directory, name);
        AnimatedSprite* sprite = addSprite();
        sprite->playAnimation(name, true, false, kAnimationDefaultFPS);
        ASSERT_NE(sprite->getBatchNode(), nullptr);
        EXPECT_FLOAT_EQ(sprite->getSprite()->getScale(), c.scale);
        // A frame 2 wide comes out as 2, 4 or 8, depending on the tier.
        EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 2 * c.scale);
        const AnimationSheet* sheet = AnimatedSprite::cachedAnimation(name);
        ASSERT_NE(sheet, nullptr);
        EXPECT_FLOAT_EQ(sheet->scale, c.scale);
        // The path ends in tier/animations/file, so two parent steps lead to the tier's directory.
        EXPECT_EQ(std::filesystem::path(sheet->fullPath).parent_path().parent_path().filename(), c.directory);
        // Playing does not hold the texture and frames; preloading does.
        EXPECT_EQ(sheet->texture, nullptr);
        EXPECT_TRUE(sheet->frames.empty());
    }
    // The search directories are back as they were.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), (std::vector<std::string>{"HDR", "HD", "SD"}));
}

// A prefetch decodes the sheet of the directory the first play takes: the
// play then shows it even though that file was damaged since.
TEST_F(AnimationCacheTest, PrefetchedSheetIsTheOneThePlayTakes)
{
    // There is no HDR copy, so HD is the first directory with the sheet.
    writeSheet("HD", "walk");
    writeSheet("SD", "walk");
    AnimatedSprite::prefetchAnimation("walk");
    // Cuts the file down to five bytes after the prefetch. A play that decoded it now would have
    // no picture, so a batch node shows that the prefetched data was used.
    writeFile("HD/animations/walk.pvr.ccz", Bytes{'C', 'C', 'Z', '!', 0});
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", true, false, kAnimationDefaultFPS);
    ASSERT_NE(sprite->getBatchNode(), nullptr);
    // Scale 2 rules out that the play fell back to the intact SD sheet, which would give 4.
    EXPECT_FLOAT_EQ(sprite->getSprite()->getScale(), 2);
    // A missing sheet prefetches nothing and still plays nothing.
    AnimatedSprite::prefetchAnimation("nowhere");
    EXPECT_EQ(AnimatedSprite::preloadAnimation("nowhere"), nullptr);
}

TEST_F(AnimationCacheTest, MissingSheetShowsNothingAndCompletesOnTheNextFrame)
{
    AnimatedSprite* sprite = addSprite();
    int calls = 0;
    engine::RefPtr<engine::Node> object = engine::Node::create();
    engine::Ref* received = nullptr;
    // Nothing is found to play, yet the completion is still owed: it comes on the next step and
    // never from inside this call, so callers see the same order as after a real play.
    sprite->playAnimation("nowhere", false, false, kAnimationDefaultFPS, nullptr,
                          [&](engine::Ref* o) {
                              ++calls;
                              received = o;
                          },
                          object);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sprite->getSprite()->getTexture(), nullptr);
    EXPECT_EQ(sprite->getBatchNode(), nullptr);
    EXPECT_FALSE(sprite->isPlayingAnimation());
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, object.get());
    step(5);
    EXPECT_EQ(calls, 1);
    // A failed search leaves no entry behind, so a missing sheet is not remembered.
    EXPECT_EQ(AnimatedSprite::cachedAnimation("nowhere"), nullptr);
    EXPECT_EQ(AnimatedSprite::preloadAnimation("nowhere"), nullptr);
}

TEST_F(AnimationCacheTest, PreloadHoldsTextureAndFramesInNameOrder)
{
    writeSheet("HD", "walk");
    const AnimationSheet* sheet = AnimatedSprite::preloadAnimation("walk");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->texture, nullptr);
    EXPECT_FLOAT_EQ(sheet->scale, 2);
    ASSERT_EQ(sheet->frames.size(), 3u);
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The entry holds the very frame objects of the shared frame cache, sorted by byte order, so
    // walk10 stands before walk2.
    EXPECT_EQ(sheet->frames[0].get(), frames->getSpriteFrameByName("walk1"));
    EXPECT_EQ(sheet->frames[1].get(), frames->getSpriteFrameByName("walk10"));
    EXPECT_EQ(sheet->frames[2].get(), frames->getSpriteFrameByName("walk2"));
    // A second load reuses the cached sheet and its frames.
    EXPECT_EQ(AnimatedSprite::preloadAnimation("walk"), sheet);
    EXPECT_EQ(sheet->frames[0].get(), frames->getSpriteFrameByName("walk1"));
}

TEST_F(AnimationCacheTest, PurgedSheetReloadsItsTextureFromTheFoundPath)
{
    writeSheet("SD", "walk");
    const AnimationSheet* sheet = AnimatedSprite::preloadAnimation("walk");
    ASSERT_NE(sheet, nullptr);
    AnimatedSprite::purgeAllAnimations();
    // Purging keeps the entry at the same address, so the pointer taken before stays usable; only
    // its texture and frames are gone.
    EXPECT_EQ(AnimatedSprite::cachedAnimation("walk"), sheet);
    EXPECT_EQ(sheet->texture, nullptr);
    EXPECT_TRUE(sheet->frames.empty());

    // The engine drops what nothing uses any more; playing loads it again.
    engine::AutoreleasePool::instance().drain();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // A count of 0 shows that the purged entry no longer keeps the texture alive, so the play
    // below has to load it again.
    EXPECT_EQ(engine::TextureCache::getInstance()->textureCount(), 0u);
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", false, false, 30);
    ASSERT_NE(sprite->getBatchNode(), nullptr);
    // The scale of 4 still applies after the reload.
    EXPECT_FLOAT_EQ(sprite->getSprite()->getScale(), 4);
    // A batch node draws with a single texture, so its sprite must use the same one.
    EXPECT_EQ(sprite->getSprite()->getTexture(), sprite->getBatchNode()->getTexture());
    step(2);
    EXPECT_EQ(shownFrameX(sprite), frameX("walk10"));
}

TEST_F(AnimationCacheTest, CachedSheetWhoseTextureIsGoneIsSearchedAgain)
{
    writeSheet("HDR", "walk");
    AnimatedSprite::preloadAnimation("walk");
    // After this and the next lines the entry still exists, but its texture is in no cache and its
    // file is gone from HDR. Only a new search can find the sheet, now in SD.
    AnimatedSprite::purgeAllAnimations();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    std::filesystem::remove_all(root_ / "HDR" / "animations");
    writeSheet("SD", "walk");

    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("walk", true, false, 30);
    EXPECT_TRUE(sprite->isPlayingAnimationNamed("walk"));
    const AnimationSheet* sheet = AnimatedSprite::cachedAnimation("walk");
    ASSERT_NE(sheet, nullptr);
    // The renewed search replaces the old scale of 1, in the entry as well as on the sprite.
    EXPECT_FLOAT_EQ(sheet->scale, 4);
    EXPECT_FLOAT_EQ(sprite->getSprite()->getScale(), 4);
}

TEST_F(AnimationCacheTest, UnloadForgetsFramesTextureAndEntry)
{
    writeSheet("HDR", "walk");
    ASSERT_NE(AnimatedSprite::preloadAnimation("walk"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureCount(), 1u);
    // One call clears all three places: the sheet's entry, its frames in the frame cache and its
    // texture in the texture cache.
    AnimatedSprite::unloadAnimation("walk");
    EXPECT_EQ(AnimatedSprite::cachedAnimation("walk"), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("walk1"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureCount(), 0u);
    // Unloading what is not cached does nothing.
    AnimatedSprite::unloadAnimation("walk");
}

TEST_F(AnimationCacheTest, NamesMayHaveDirectories)
{
    // The slash makes a subdirectory, and the full name with its directory is what the sprite
    // reports as playing.
    writeSheet("HD", "Town/Saloon");
    AnimatedSprite* sprite = addSprite();
    sprite->playAnimation("Town/Saloon", true, false, kAnimationDefaultFPS);
    EXPECT_TRUE(sprite->isPlayingAnimationNamed("Town/Saloon"));
    EXPECT_FLOAT_EQ(sprite->getSprite()->getScale(), 2);
}
