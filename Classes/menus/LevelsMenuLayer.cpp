/*
 * Runs the town: a home screen with the cowboy and a games screen with a strip of buildings, slid
 * past each other by swipes. The strip asks this layer for its cells and reports scrolls and taps,
 * which change the title, the score line and the buttons or start a level. Info panels, the
 * more-games screen and the menu sheet slide in on top; while one is open the layer's and the
 * strip's touches are off, and its pointer doubles as the open flag. Images and sounds load on
 * entering the stage and go on leaving it.
 */
#include "menus/LevelsMenuLayer.h"

#include "app/LevelLoadingScene.h"
#include "menus/BalloonMasteryNode.h"
#include "menus/CowboyHomeSprite.h"
#include "menus/GNBLayer.h"
#include "menus/ImageButton.h"
#include "menus/LevelInfoLayer.h"
#include "menus/LevelInfoLayerFactory.h"
#include "menus/LevelsMenuCell.h"
#include "menus/MenuHomeLayer.h"
#include "model/Achievement.h"
#include "model/GameInfoManager.h"
#include "model/GameScore.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"
#include "platform/GameKit.h"
#include "platform/Localization.h"
#include "platform/URLOpener.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/ColouredNode.h"
#include "widgets/CollectionLayer.h"
#include "widgets/GlowingLabel.h"
#include "widgets/GoldBadge.h"
#include "widgets/LabelSize.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"
#include "widgets/RoundButton.h"

#include "engine/io/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/time/CallFunc.h"
#include "engine/time/CallFuncO.h"
#include "engine/time/DelayTime.h"
#include "engine/time/EaseIn.h"
#include "engine/time/EaseOut.h"
#include "engine/time/FadeIn.h"
#include "engine/time/FadeOut.h"
#include "engine/time/Hide.h"
#include "engine/time/MoveTo.h"
#include "engine/time/RemoveSelf.h"
#include "engine/time/Repeat.h"
#include "engine/time/Sequence.h"
#include "engine/time/Show.h"
#include "engine/time/Spawn.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr engine::Color3B kTitleColor{86, 86, 86};
constexpr engine::Color3B kLevelTitleColor{127, 127, 127};
constexpr engine::Color3B kInfoColor{180, 180, 180};
constexpr engine::Color3B kScoreColor{120, 120, 120};
constexpr engine::Color3B kSwipeHintColor{230, 230, 230};
constexpr engine::Color3B kSwipeHintGlowColor{218, 203, 0};
constexpr engine::Color3B kCreditColor{171, 171, 171};

// Seconds and ease rates of the screen slides (long leg, short leg).
constexpr float kScreenSlideDuration = 0.15f;
constexpr float kScreenSettleDuration = 0.1f;
constexpr float kScreenEaseRate = 5;
constexpr float kScreenOvershoot = 50;
// Seconds and ease rate of the panels, the more-games screen and the sheet.
constexpr float kPanelSlideDuration = 0.2f;
constexpr float kPanelSettleDuration = 0.04f;
constexpr float kPanelEaseRate = 2;
constexpr float kPanelOvershoot = 50;
constexpr float kCloseFadeDuration = 0.2f;
constexpr float kTitleFadeDuration = 0.12f;
constexpr float kLevelFadeDuration = 0.25f;
// The locked building's hint blinks this often over this many seconds.
constexpr unsigned kBlinkCount = 4;
constexpr float kBlinkDuration = 1.5f;
// Points between the menu and close buttons and the screen's sides.
constexpr float kSideButtonInset = 60;

constexpr char kMenuButtonImage[] = "UI/BUTTONS/UI_menuBtn.png";
constexpr char kCloseButtonImage[] = "UI/BUTTONS/UI_menuCloseBtn.png";
// The first button shows the scores icon but opens the achievements panel,
// the second the other way round.
constexpr char kAchievementsButtonImage[] = "UI/BUTTONS/UI_scoresBtn_icon.png";
constexpr char kScoresButtonImage[] = "UI/BUTTONS/UI_achBtn_icon.png";
constexpr char kChallengeButtonImage[] = "UI/BUTTONS/UI_challengeBtn_icon.png";
constexpr char kFacebookButtonImage[] = "UI/BUTTONS/UI_facebookBtn_icon.png";
constexpr char kTwitterButtonImage[] = "UI/BUTTONS/UI_twitterBtn_icon.png";

// A title of the town: the localized text of key in the menu font at 21 ×
// the font scale, centred both ways.
LocalizedLabel* newTitleLabel(const char* key, const engine::Color3B& color)
{
    LocalizedLabel* label = LocalizedLabel::create(key, MenuFont::kFile, 21 * MenuFont::scale(), engine::Size(),
                                                   engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    if (label)
        label->setColor(color);
    return label;
}

engine::Label* newInfoLabel(const char* text, const engine::Color3B& color)
{
    // The anchor is the middle of the left edge, so updateLevelInfo can set the score right behind
    // the info text by adding that text's width to its x.
    engine::Label* label = engine::Label::create(text, MenuFont::kFile, 12 * MenuFont::scale(), engine::Size(),
                                                 engine::TextHAlignment::Left);
    if (label) {
        label->setAnchorPoint({0, 0.5f});
        label->setColor(color);
    }
    return label;
}

// A move of the long leg eased in, then the short leg eased out.
engine::FiniteTimeAction* slide(float slideDuration, const engine::Point& first, float settleDuration,
                                const engine::Point& rest, float rate)
{
    // In each call the two points lie 50 points apart, which gives the small swing at the end of a
    // slide. A panel takes 0.2 + 0.04 = 0.24 seconds in all, a screen 0.15 + 0.1 = 0.25.
    return engine::Sequence::create(engine::EaseIn::create(engine::MoveTo::create(slideDuration, first), rate),
                                    engine::EaseOut::create(engine::MoveTo::create(settleDuration, rest), rate));
}

// Replaces the first occurrence of placeholder in text, if there is one.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value)
{
    // A text without the placeholder stays as it is, so a translation may leave one out.
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

GameInfoManager* store()
{
    return GameInfoManager::sharedManager();
}

AudioPlayer* audio()
{
    return AudioPlayer::sharedPlayer();
}

// The effects preloaded while the town is on the stage.
std::vector<std::string> townEffects()
{
    // onEnter preloads this list and onExit unloads it, so a sound added here is covered by both.
    // The cowboy's voices are not in it.
    return {kMenuSwipeLeftSound,
            kMenuSwipeRightSound,
            LevelsMenuLayer::kPanelInSound,
            LevelsMenuLayer::kPanelOutSound,
            LevelsMenuLayer::kTitleToLaterSound,
            LevelsMenuLayer::kTitleToEarlierSound,
            LevelsMenuLayer::kScreenSlideSound,
            LevelsMenuLayer::kLevelSelectedSound,
            LevelsMenuLayer::kBalloonPopSounds[0],
            LevelsMenuLayer::kBalloonPopSounds[1]};
}

} // namespace

LevelsMenuLayer* LevelsMenuLayer::create(const engine::Color4B& color)
{
    auto* layer = new LevelsMenuLayer();
    // A layer whose init fails is deleted here, so the destructor also has to cope with one that
    // is only partly built.
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LevelsMenuLayer::LevelsMenuLayer() : rolloverEffect_(AudioPlayer::kNoEffect)
{
    // The store reports level changes through didUpdateLevel. It is told in the constructor,
    // before init, and the destructor takes the layer off again even when init failed.
    store()->addUpdateListener(this);
}

LevelsMenuLayer::~LevelsMenuLayer()
{
    // The store and the notification centre are shared and outlive the layer, so both must drop it
    // here. removeAllObservers also covers the challenge observer, which onExit leaves in place.
    store()->removeUpdateListener(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The strip and the sheet may be held elsewhere for a while yet, so their pointers back to
    // this layer are cleared. Both are null when init stopped early or no sheet is open.
    if (collection_) {
        collection_->setDataSource(nullptr);
        collection_->setDelegate(nullptr);
    }
    if (menuSheet_)
        menuSheet_->setDelegate(nullptr);
}

void LevelsMenuLayer::connect(engine::ControlButton* button, Handler handler)
{
    // The button wants a callable, so the member pointer is wrapped in one bound to this layer.
    // The handler runs when the finger lifts inside the button.
    button->addTarget(
        this, [this, handler](engine::Ref* sender, engine::ControlEvent event) { (this->*handler)(sender, event); },
        engine::ControlEvent::TouchUpInside);
}

bool LevelsMenuLayer::initWithColor(const engine::Color4B& color)
{
    // Parts that later code uses without a check make init fail when they can't be made. The hint,
    // the credit, the social buttons, the challenge button with its badge and the strip's
    // background are simply left out.
    if (!GestureLayer::init())
        return false;
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float s = MenuFont::scale();

    setSwipeRecognitionEnabled(true);
    engine::ColorLayer* background = engine::ColorLayer::create(color, w, h);
    gamesLayer_ = engine::Layer::create();
    homeNode_ = engine::Node::create();
    homeContentNode_ = engine::Node::create();
    cowboy_ = CowboyHomeSprite::create();
    balloonsNode_ = engine::Node::create();
    if (!background || !gamesLayer_ || !homeNode_ || !homeContentNode_ || !cowboy_ || !balloonsNode_)
        return false;
    addChild(background);
    // The games screen waits one full width to the right, the same place showHome puts it when it
    // does not animate.
    gamesLayer_->setPosition({w, 0});
    addChild(gamesLayer_);
    addChild(homeNode_);
    homeNode_->addChild(homeContentNode_);
    cowboy_->setAnchorPoint({0.5f, 0.5f});
    cowboy_->setPosition({w / 2, 5 * h / 12 + 26});
    homeContentNode_->addChild(cowboy_);

    homeContentNode_->addChild(balloonsNode_);
    if (GlowingLabel* hint = GlowingLabel::create("SwipeToPlay", 20 * s, kSwipeHintColor, kSwipeHintGlowColor)) {
        hint->setPosition({w / 2, h / 4});
        homeContentNode_->addChild(hint);
    }
    if (LocalizedLabel* credit = LocalizedLabel::create("MadeBy", MenuFont::kFile, 12 * s)) {
        credit->setColor(kCreditColor);
        credit->setPosition({w / 2, h / 12});
        homeContentNode_->addChild(credit);
    }

    titleLabel_ = newTitleLabel(kTitleKey, kTitleColor);
    if (!titleLabel_)
        return false;
    // The font size has to suit the text, so fitTitle follows each change of a title's string.
    fitTitle(titleLabel_);
    titleLabel_->setPosition({w / 2, 11 * h / 12});
    addChild(titleLabel_);

    collection_ = CollectionLayer::create();
    if (!collection_)
        return false;
    // The strip takes no touches while the home screen is shown; showGames turns them on, after
    // the slide if there is one.
    collection_->setTouchEnabled(false);
    collection_->setDataSource(this);
    collection_->setDelegate(this);
    collection_->setAnchorPoint({0.5f, 0.5f});
    collection_->setPosition({w / 2, h / 4});
    collection_->setZoomAnchorPoint({0.5f, 0.5f});
    collection_->setContentSize({w, h / 2});
    collection_->scrollToIndex(0, false);
    gamesLayer_->addChild(collection_);

    levelButtonsNode_ = engine::Node::create();
    socialButtonsNode_ = engine::Node::create();
    achievementsButton_ = RoundButton::create(kAchievementsButtonImage);
    scoresButton_ = RoundButton::create(kScoresButtonImage);
    if (!levelButtonsNode_ || !socialButtonsNode_ || !achievementsButton_ || !scoresButton_)
        return false;
    // The buttons are at order 2 and the white strip at 1. Panels are added to this node without
    // an order, so they slide in behind the buttons, which stay in reach for switching panels.
    gamesLayer_->addChild(levelButtonsNode_, 2);
    gamesLayer_->addChild(socialButtonsNode_, 2);
    connect(achievementsButton_, &LevelsMenuLayer::achievementsButtonTapped);
    connect(scoresButton_, &LevelsMenuLayer::scoresButtonTapped);
    std::vector<RoundButton*> levelButtons{achievementsButton_, scoresButton_};
    // The third button exists only where the game services offer challenges, so challengeButton_
    // and challengeBadge_ can stay null and are checked before use.
    GameKit* gameKit = store()->getGameKit();
    if (gameKit && gameKit->challengesAvailable()) {
        challengeButton_ = RoundButton::create(kChallengeButtonImage);
        if (challengeButton_) {
            connect(challengeButton_, &LevelsMenuLayer::challengeButtonTapped);
            levelButtons.push_back(challengeButton_);
            challengeBadge_ = GoldBadge::create();
            if (challengeBadge_) {
                const engine::Size buttonSize = challengeButton_->getContentSize();
                challengeBadge_->setPosition({buttonSize.width * 0.5f + 60, buttonSize.height * 0.5f + 60});
                challengeButton_->addChild(challengeBadge_);
            }
            // This observer lives as long as the layer, unlike the sync observer, which comes and
            // goes with the stage.
            engine::NotificationCenter::getInstance()->addObserver(
                this, kGameKitChallengesUpdatedNotification,
                [this](engine::Ref* object) { challengesUpdatedNotification(object); });
        }
    }
    // The row is centred on the screen with one button width b between centres. With b = 100, two
    // buttons sit at -50 and +50 from the middle, three at -100, 0 and +100. The order in the
    // vector is the order from left to right, and it matches the values of LevelInfoLayerType.
    const float b = achievementsButton_->getContentSize().width;
    const float n = static_cast<float>(levelButtons.size());
    for (std::size_t k = 0; k < levelButtons.size(); ++k) {
        levelButtons[k]->setAnchorPoint({0.5f, 0.5f});
        levelButtons[k]->setPosition({w / 2 - (n - 1) * 0.5f * b + static_cast<float>(k) * b, h / 12});
        levelButtonsNode_->addChild(levelButtons[k], 1);
    }

    if (RoundButton* facebook = RoundButton::create(kFacebookButtonImage)) {
        connect(facebook, &LevelsMenuLayer::facebookButtonTapped);
        // Half a button to each side are the same two places a row of two level buttons takes. The
        // nodes can share them because updateLevelInfo and showComingSoonInfo show one and hide
        // the other.
        facebook->setPosition({w / 2 - b / 2, h / 12});
        socialButtonsNode_->addChild(facebook);
    }
    if (RoundButton* twitter = RoundButton::create(kTwitterButtonImage)) {
        connect(twitter, &LevelsMenuLayer::twitterButtonTapped);
        twitter->setPosition({w / 2 + b / 2, h / 12});
        socialButtonsNode_->addChild(twitter);
    }

    menuButton_ = ImageButton::create(kMenuButtonImage);
    closeButton_ = ImageButton::create(kCloseButtonImage);
    if (!menuButton_ || !closeButton_)
        return false;
    menuButton_->setAnchorPoint({0.5f, 0.5f});
    menuButton_->setPosition({w - kSideButtonInset - b / 2, h / 12});
    connect(menuButton_, &LevelsMenuLayer::menuButtonTapped);
    gamesLayer_->addChild(menuButton_, 2);
    closeButton_->setAnchorPoint({0.5f, 0.5f});
    closeButton_->setPosition({b / 2 + kSideButtonInset, h / 12});
    // The close button stays on the screen but fully transparent until a panel or the more-games
    // screen fades it in.
    closeButton_->setOpacity(0);
    connect(closeButton_, &LevelsMenuLayer::closeButtonTapped);
    gamesLayer_->addChild(closeButton_, 2);

    // The white strip behind the buttons.
    if (ColouredNode* strip = ColouredNode::create({1, 1, 1, 1})) {
        strip->setContentSize({w, h / 12});
        gamesLayer_->addChild(strip, 1);
    }

    // Both titles start empty; the strip's callbacks fill them. incomingTitleLabel_ gets no parent
    // here, since having one is the sign that a title swap is under way.
    levelTitleLabel_ = newTitleLabel("", kLevelTitleColor);
    incomingTitleLabel_ = newTitleLabel("", kLevelTitleColor);
    infoLabel_ = newInfoLabel("", kInfoColor);
    scoreLabel_ = newInfoLabel("0", kScoreColor);
    if (!levelTitleLabel_ || !incomingTitleLabel_ || !infoLabel_ || !scoreLabel_)
        return false;
    levelTitleLabel_->setPosition({w / 2, h / 4});
    gamesLayer_->addChild(levelTitleLabel_);
    gamesLayer_->addChild(infoLabel_);
    gamesLayer_->addChild(scoreLabel_);
    setKeypadEnabled(true);
    return true;
}

void LevelsMenuLayer::fitTitle(LocalizedLabel* label) const
{
    // The size asked for is the full title size each time, not the label's present one, so a title
    // shrunk for a long text can grow back for a short one. The limit is nine tenths of the width,
    // 921.6 points on a screen 1024 wide.
    LabelSize::resizeLabel(label, 21 * MenuFont::scale(), 0.9f * getContentSize().width);
}

void LevelsMenuLayer::playEffects(const char* first, const char* second) const
{
    audio()->playEffect(first);
    audio()->playEffect(second);
}

void LevelsMenuLayer::stopRolloverEffect()
{
    if (rolloverEffect_ != AudioPlayer::kNoEffect)
        audio()->stopEffect(rolloverEffect_);
    // Forgetting the handle keeps a second call from stopping an effect that has long ended.
    rolloverEffect_ = AudioPlayer::kNoEffect;
}

void LevelsMenuLayer::restoreTouches()
{
    setTouchEnabled(true);
    // The menu sheet can also be opened from the home screen by the menu key, so closing it must
    // not wake the strip there.
    collection_->setTouchEnabled(!homeShown_);
}

void LevelsMenuLayer::disableTouches()
{
    collection_->setTouchEnabled(false);
    setTouchEnabled(false);
}

Level* LevelsMenuLayer::levelAtIndex(int index) const
{
    // Callers take null to mean the signpost, the cell after the last level.
    return index < 0 ? nullptr : store()->getLevels()->objectAt(static_cast<std::size_t>(index));
}

int LevelsMenuLayer::levelAtIndexLocked(int index) const
{
    Level* level = levelAtIndex(index);
    // Zero means open, any other value locked. The signpost has no level and counts as open, so
    // callers that care ask levelAtIndex first.
    return level ? store()->getLevelLockedState(*level) : 0;
}

int LevelsMenuLayer::indexOfLevel(const std::string& key) const
{
    int index = 0;
    for (Level* level : *store()->getLevels()) {
        if (level->getKey() == key)
            return index;
        ++index;
    }
    // A level that is not in the store's list gives -1, which levelAtIndex turns into null.
    return -1;
}

void LevelsMenuLayer::onEnter()
{
    GestureLayer::onEnter();
    cowboy_->startFidgets();

    // With the home screen shown the games screen is off to the side: it
    // fills over the next frames. Back from a game it shows at once, and
    // what only the home screen and later taps need follows over the next
    // frames.
    const int index = collection_->getCurrentIndex();
    if (homeShown_) {
        queueCowboyLoads();
        queueGamesScreenLoads(index);
    } else {
        // finish() runs between the two queues, so only the games screen's jobs are done at once.
        // With the cowboy's sheets queued first, they would hold up this frame too.
        queueGamesScreenLoads(index);
        loads_.finish();
        queueCowboyLoads();
    }
    queueSoundLoads();
    // A level mastered in the game just left gets its balloon here.
    updateBalloons();
    // Entering the stage turned every layer's touches on; the strip only
    // takes them while the games screen shows nothing over it.
    const bool covered = infoPanel_ || moreGamesLayer_ || menuSheet_;
    // A panel, the more-games screen or the sheet may still be open from before; its open state
    // then keeps the touches off, as disableTouches did.
    setTouchEnabled(!covered);
    collection_->setTouchEnabled(!homeShown_ && !covered);

    engine::NotificationCenter::getInstance()->addObserver(this, kGameKitSynced,
                                                           [this](engine::Ref* object) { gameKitSynced(object); });
    audio()->setAmbience(kAmbience);
    audio()->setBackgroundMusic(kMusic);
    audio()->playBackgroundMusic();
    // The set remembers what has been played during one stay in the town, so after each return the
    // buildings sound once more.
    rolloverPlayed_.clear();
}

// One sheet, image or sound a job, so that no frame loads more than one.

void LevelsMenuLayer::queueCowboyLoads()
{
    // The name is copied into the job, which may run some frames later.
    for (const Animation* animation : {&cowboy_->getPopAnimation(), &cowboy_->getPushAnimation()})
        loads_.add([name = animation->getName()] { AnimatedSprite::preloadAnimation(name); });
}

void LevelsMenuLayer::queueGamesScreenLoads(int index)
{
    int cell = 0;
    for (Level* level : *store()->getLevels()) {
        // The picture is chosen by the lock state at this moment. cell counts along with the loop
        // because the lock state is asked for by index.
        const bool open = levelAtIndexLocked(cell++) == 0;
        const std::string image = open ? level->getBuildingImage() : level->getClosedBuildingImage();
        // The job holds its own copy of the path, since the loop's string is gone when it runs.
        loads_.add([image] { engine::TextureCache::getInstance()->addImage(image); });
        if (open && !level->getBuildingAnimation().empty())
            loads_.add([name = level->getBuildingAnimation()] { AnimatedSprite::preloadAnimation(name); });
    }
    loads_.add([] { engine::TextureCache::getInstance()->addImage(kSignpostImage); });
    loads_.add([] { AnimatedSprite::preloadAnimation(kSignpostAnimation); });
    // The cells find everything loaded.
    loads_.add([this, index] {
        collection_->reloadData();
        collection_->scrollToIndex(index, false);
    });
}

void LevelsMenuLayer::queueSoundLoads()
{
    // Sounds are queued behind the pictures, so a building may be seen before its sound is ready.
    for (Level* level : *store()->getLevels())
        loads_.add([sound = level->getRolloverSound()] { audio()->preloadEffect(sound); });
    for (const std::string& effect : townEffects())
        loads_.add([effect] { audio()->preloadEffect(effect); });
}

void LevelsMenuLayer::onExit()
{
    // The base class goes first so that isRunning() is already false at the reload below;
    // otherwise the strip would be filled with buildings again and keep their textures in use.
    GestureLayer::onExit();
    // Jobs still waiting are dropped before anything is unloaded, or they would load it again
    // behind this method's back.
    loads_.cancel();
    cowboy_->clear();
    AnimatedSprite::unloadAnimation(cowboy_->getPopAnimation().getName());
    AnimatedSprite::unloadAnimation(cowboy_->getPushAnimation().getName());
    // Off the stage the cells come back empty, which lets go of the buildings.
    collection_->reloadData();
    AnimatedSprite::unloadAnimation(kSignpostAnimation);
    for (Level* level : *store()->getLevels())
        AnimatedSprite::unloadAnimation(level->getBuildingAnimation());
    engine::NotificationCenter::getInstance()->removeObserver(this, kGameKitSynced);
    // Frames go before textures, because a cached frame keeps its texture in use and the texture
    // cache would then hold on to it.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // The cells let go of above and the cowboy's last fidget hold their
    // pictures until the frame ends; then those go too.
    engine::Director::getInstance()->runAfterFrame([] {
        engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        engine::TextureCache::getInstance()->removeUnusedTextures();
    });
    audio()->setAmbience("");
    audio()->setBackgroundMusic("");
    // The building's sound is stopped before the loop below unloads it.
    stopRolloverEffect();
    for (Level* level : *store()->getLevels())
        audio()->unloadEffect(level->getRolloverSound());
    // The selection sound is still playing while the game fades in.
    for (const std::string& effect : townEffects()) {
        if (effect != kLevelSelectedSound)
            audio()->unloadEffect(effect);
    }
}

int LevelsMenuLayer::numberOfCellsInCollectionLayer(CollectionLayer* /*layer*/)
{
    // The signpost is the extra cell. With 5 levels there are 6 cells, and index 5 is the
    // signpost.
    return static_cast<int>(store()->getLevels()->count()) + 1;
}

CollectionLayerCell* LevelsMenuLayer::collectionLayerCellForRowAtIndex(CollectionLayer* /*layer*/, int index)
{
    LevelsMenuCell* cell = LevelsMenuCell::create();
    if (!cell)
        return nullptr;
    // Off the stage the cell stays without a picture; onExit relies on this to free the buildings.
    if (isRunning()) {
        if (Level* level = levelAtIndex(index)) {
            cell->setLevel(*level, levelAtIndexLocked(index) != 0);
        } else {
            cell->setSpriteAndAnimation(kSignpostImage, kSignpostAnimation, true, true);
            // The signpost stands still until it first becomes current.
            cell->getAnimatedSprite()->stopAllActions();
        }
    }
    // The width stays that of the picture while the height becomes half the screen's, the height
    // of the strip itself. The cell's setContentSize centres the picture again for the new size.
    cell->setContentSize({cell->getContentSize().width, getContentSize().height / 2});
    return cell;
}

void LevelsMenuLayer::collectionLayerDidReloadData(CollectionLayer* layer)
{
    // init sets up the strip before it makes the labels, so a reload in between finds no title to
    // fill.
    if (!levelTitleLabel_)
        return;
    if (Level* level = levelAtIndex(layer->getCurrentIndex())) {
        levelTitleLabel_->setString(level->getKey());
        fitTitle(levelTitleLabel_);
        updateLevelInfo(*level);
    }
}

void LevelsMenuLayer::collectionLayerWillScrollToCell(CollectionLayer* layer, int index, float duration)
{
    // init scrolls the strip before the labels exist, and off the stage there is nobody to see a
    // title move.
    if (!isRunning())
        return;
    std::string text;
    if (Level* level = levelAtIndex(index)) {
        text = level->getKey();
        // The score line and the buttons change as the scroll starts; the title alone slides.
        updateLevelInfo(*level);
    } else {
        text = kSignpostTitleKey;
        showComingSoonInfo();
    }
    const int current = layer->getCurrentIndex();
    // The strip still reports the old cell as current here, so comparing the two tells whether it
    // really moves and which way. A jump or a scroll to the same cell changes the title in place,
    // without a swap or its sound.
    if (index == current || duration <= 0) {
        levelTitleLabel_->setString(text);
        fitTitle(levelTitleLabel_);
        return;
    }
    // A second scroll can start before the last title has arrived. Stopping the incoming label
    // cancels its end call, so the end is made by hand: the main label takes the text, returns to
    // the middle and is ready to leave again.
    if (incomingTitleLabel_->getParent()) {
        incomingTitleLabel_->stopAllActions();
        levelLabelSwapAnimationEnded();
    }
    levelTitleLabel_->getParent()->addChild(incomingTitleLabel_);
    incomingTitleLabel_->setString(text);
    fitTitle(incomingTitleLabel_);

    const float w = getContentSize().width;
    const float y = levelTitleLabel_->getPosition().y;
    // Half the label's width puts it just out of sight. On a screen 1024 wide, a title of 200
    // starts or ends at 1124 on the right and at -100 on the left.
    const float half = incomingTitleLabel_->getContentSize().width / 2;
    const engine::Point centre(w / 2, y);
    const engine::Point right(w + half, y);
    const engine::Point left(-half, y);
    // Going to a later building brings the new title in from the right and sends the old one out
    // to the left, and the other way round for an earlier one.
    const bool later = index > current;
    incomingTitleLabel_->setPosition(later ? right : left);
    audio()->playEffect(later ? kTitleToLaterSound : kTitleToEarlierSound);

    // The swap ends with the incoming label's move, so stopping that label
    // also cancels the end.
    incomingTitleLabel_->runAction(engine::Sequence::create(engine::MoveTo::create(duration, centre),
                                                            engine::CallFunc::create([this] {
                                                                levelLabelSwapAnimationEnded();
                                                            })));
    levelTitleLabel_->runAction(engine::Spawn::create(engine::MoveTo::create(duration, later ? left : right),
                                                      engine::FadeOut::create(duration)));
}

void LevelsMenuLayer::levelLabelSwapAnimationEnded()
{
    // The two labels change places without being seen to: the main one takes the text and the
    // middle, and the incoming one leaves. The main label's own move and fade may still be running
    // and are stopped first.
    levelTitleLabel_->stopAllActions();
    levelTitleLabel_->setString(incomingTitleLabel_->getString());
    fitTitle(levelTitleLabel_);
    levelTitleLabel_->setPosition({getContentSize().width / 2, levelTitleLabel_->getPosition().y});
    // Undoes the fade the label went through on its way out.
    levelTitleLabel_->setOpacity(255);
    // The label is kept for the next swap. This can run from within its own action, so false
    // leaves its actions alone.
    incomingTitleLabel_->removeFromParentAndCleanup(false);
    // Played only now, so that buildings passed over quickly can stay silent.
    playCurrentLevelRolloverSound();
}

void LevelsMenuLayer::collectionLayerDidSelectCell(CollectionLayer* layer, int index)
{
    // A tap on a building to the side brings it to the middle; only the one in the middle can be
    // opened.
    if (index != layer->getCurrentIndex()) {
        layer->scrollToIndex(index, true);
        return;
    }
    Level* level = levelAtIndex(index);
    if (!level) {
        showMoreGamesScreen();
        return;
    }
    if (levelAtIndexLocked(index) == 0) {
        playLevel(level);
        return;
    }
    // A repeated tap starts the blinking over instead of running two at once. The stopped blink
    // may have left the hint hidden, hence the line that shows it.
    infoLabel_->stopActionByTag(kInfoBlinkActionTag);
    infoLabel_->setVisible(true);
    // Each blink hides the hint for the first half of its share of the time.
    const float half = kBlinkDuration / kBlinkCount / 2;
    // Four blinks in 1.5 seconds are 0.375 seconds each, so half is 0.1875: hidden that long, then
    // shown that long. Show comes after Hide, so the hint is visible at the end.
    engine::Action* blink = engine::Repeat::create(
        engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(half), engine::Show::create(),
                                 engine::DelayTime::create(half)),
        kBlinkCount);
    // The tag lets updateLevelInfo and showComingSoonInfo end the blink when the strip moves on.
    blink->setTag(kInfoBlinkActionTag);
    infoLabel_->runAction(blink);
}

void LevelsMenuLayer::playLevel(Level* level)
{
    audio()->playEffect(kLevelSelectedSound);
    // Keeps a second tap during the cross-fade from pushing the level twice. onEnter turns the
    // strip's touches on again when the player comes back.
    collection_->setTouchEnabled(false);
    if (LevelLoadingScene* loading = LevelLoadingScene::createWithLevel(level))
        engine::Director::getInstance()->pushScene(engine::TransitionCrossFade::create(kLevelFadeDuration, loading));
}

void LevelsMenuLayer::updateLevelInfo(const Level& level) const
{
    // A blink belongs to the level shown before, and one that goes on would keep hiding the new
    // text.
    infoLabel_->stopActionByTag(kInfoBlinkActionTag);
    levelButtonsNode_->setVisible(true);
    scoreLabel_->setVisible(true);
    infoLabel_->setVisible(true);
    socialButtonsNode_->setVisible(false);

    const float w = getContentSize().width;
    const float s = MenuFont::scale();
    const int index = indexOfLevel(level.getKey());
    const float y = levelTitleLabel_->getBoundingBox().minY() - infoLabel_->getContentSize().height;
    if (levelAtIndexLocked(index) == 0) {
        // The hint of a locked level may have shrunk this label, so the full size is set again.
        infoLabel_->setFontSize(12 * s);
        infoLabel_->setString(Localization::localizedString("HighScore") + ": ");
        scoreLabel_->setString(level.formattedScore(store()->topScoreForLevel(level)->getScore()));
        const float infoWidth = infoLabel_->getContentSize().width;
        const float scoreWidth = scoreLabel_->getContentSize().width;
        // The two labels are centred as one line. On a width of 1000, with 120 for the words and
        // 80 for the score, the words start at 400 and the score at 520.
        infoLabel_->setPosition({(w - (infoWidth + scoreWidth)) * 0.5f, y});
        scoreLabel_->setPosition(infoLabel_->getPosition() + engine::Point(infoWidth, 0));
        if (challengeBadge_) {
            GameKit* gameKit = store()->getGameKit();
            const int remaining = gameKit ? gameKit->incompleteChallengesRemaining(level) : 0;
            // The cast to unsigned would turn -1 into a huge number, so negative counts become 0
            // first.
            challengeBadge_->setValue(static_cast<unsigned>(std::max(remaining, 0)));
        }
        return;
    }
    scoreLabel_->setVisible(false);
    std::string text = Localization::localizedString("EarnGame");
    // A level opens through the one before it, so the hint names that level and its first
    // achievement. The placeholders are numbered, which lets a translation put them in either
    // order.
    if (Level* previous = levelAtIndex(index - 1)) {
        Achievement* first = previous->getAchievements() ? previous->getAchievements()->objectAt(0) : nullptr;
        // Without an achievement the placeholder is replaced by nothing, so it does not show on
        // the screen.
        replaceFirst(text, "%1$s", first ? Localization::localizedString(first->getTitle()) : std::string());
        replaceFirst(text, "%2$s", Localization::localizedString(previous->getKey()));
    }
    infoLabel_->setString(text);
    // The filled-in hint can be long, so it is fitted to nine tenths of the width; its x is worked
    // out afterwards from the size it ends up with.
    LabelSize::resizeLabel(infoLabel_, 12 * s, 0.9f * w);
    infoLabel_->setPosition({(w - infoLabel_->getContentSize().width) * 0.5f, y});
}

void LevelsMenuLayer::showComingSoonInfo()
{
    levelButtonsNode_->setVisible(false);
    scoreLabel_->setVisible(false);
    // Stopped before the label is hidden, as the blink's Show would bring the text back.
    infoLabel_->stopActionByTag(kInfoBlinkActionTag);
    infoLabel_->setVisible(false);
    socialButtonsNode_->setVisible(true);
}

void LevelsMenuLayer::updateBalloons()
{
    // The balloons are made anew each time, so calling this again after a sync does not double
    // them.
    balloonsNode_->removeAllChildren();
    const engine::Size size = getContentSize();
    for (Level* level : *store()->getLevels()) {
        // Levels without a master achievement, or with one not earned yet, get no balloon.
        Achievement* master = level->getMasterAchievement();
        if (!master || !store()->globalAchievementEarned(*master))
            continue;
        if (BalloonMasteryNode* balloon = BalloonMasteryNode::create(level->getBalloonImage().c_str())) {
            // The position is a share of the screen, not points: (0.25, 0.5) on 1024 by 768 is
            // (256, 384).
            const engine::Point at = level->getBalloonPosition();
            balloon->setPosition({size.width * at.x, size.height * at.y});
            balloonsNode_->addChild(balloon);
        }
    }
}

void LevelsMenuLayer::playCurrentLevelRolloverSound()
{
    // The sound of the building just left ends even when the new one has nothing to play.
    stopRolloverEffect();
    const int index = collection_->getCurrentIndex();
    auto* cell = dynamic_cast<LevelsMenuCell*>(collection_->getCellAtIndex(index));
    if (Level* level = levelAtIndex(index)) {
        if (levelAtIndexLocked(index) != 0)
            return;
        const std::string& sound = level->getRolloverSound();
        // insert reports whether the sound is new to the set, so each plays once per stay. The key
        // is the sound, not the level: two levels with the same sound share one turn.
        if (!rolloverPlayed_.insert(sound).second)
            return;
        // Sets the building up again so that its animation is started along with the sound. The
        // cell can be null, and the sound plays all the same.
        if (cell)
            cell->setLevel(*level, false);
        rolloverEffect_ = audio()->playEffect(sound, AudioPlayer::kNoVibration, level->getSoundFileLoops());
        return;
    }
    // The signpost has no sound and is remembered by the name of its animation. It plays through
    // without looping, where the cell made for the strip asks for a loop and is then stopped.
    if (rolloverPlayed_.insert(kSignpostAnimation).second && cell)
        cell->setSpriteAndAnimation(kSignpostImage, kSignpostAnimation, true, false);
}

void LevelsMenuLayer::tapStarted(const engine::Point& location)
{
    GestureLayer::tapStarted(location);
    // While the balloon pops, further taps are ignored, so neither a second pop nor a push can
    // break into it.
    if (cowboy_->isPlayingAnimation(cowboy_->getPopAnimation()))
        return;
    const engine::Rect box = cowboy_->getBoundingBox();
    if (!box.containsPoint(location))
        return;
    // The upper right quarter of the cowboy's box is the balloon, the rest is the cowboy. For a
    // box from (400, 200) to (600, 400) a tap at (550, 350) pops and one at (450, 350) pushes.
    if (location.x > box.midX() && location.y > box.midY()) {
        cowboy_->popBalloon(nullptr, [this](engine::Ref* object) { balloonPopAnimationFinished(object); });
        // drand48 gives a value from 0 up to but not including 1, so rounding picks 0 or 1 with
        // equal chance.
        const char* pop = kBalloonPopSounds[std::lround(drand48())];
        // The queued sound loads may not have come this far yet, so the one needed now is loaded
        // here.
        audio()->preloadEffect(pop);
        // The music pauses for the pop; balloonPopAnimationFinished starts it again.
        audio()->stopBackgroundMusic(true);
        audio()->playEffect(pop);
        return;
    }
    cowboy_->pushCowboy();
    // Rounding a value from 0 to 2 gives 0 below 0.5, 1 up to 1.5 and 2 above. The middle voice
    // therefore comes half the time and the outer ones a quarter each.
    audio()->playEffect(kCowboyVoices[std::lround(2 * drand48())]);
}

void LevelsMenuLayer::balloonPopAnimationFinished(engine::Ref* /*object*/)
{
    audio()->playBackgroundMusic();
    cowboy_->playFidget(nullptr);
}

void LevelsMenuLayer::swiped(SwipeDirection direction)
{
    // A swipe during a slide is dropped, since a new slide would start from places that are only
    // half reached.
    if (homeNode_->getNumberOfRunningActions() > 0 || gamesLayer_->getNumberOfRunningActions() > 0)
        return;
    // On the home screen each swipe leads to the games, whatever its direction; showGames treats
    // all but a left one as a right one.
    if (homeShown_) {
        showGames(true, direction);
        return;
    }
    const int index = collection_->getCurrentIndex();
    const int last = collection_->getCellCount() - 1;
    // In the games screen a swipe leads home only past an end of the strip: right from the first
    // building, left from the signpost.
    if ((direction == SwipeDirectionRight && index == 0) || (direction == SwipeDirectionLeft && index == last))
        showHome(true, direction);
}

void LevelsMenuLayer::showGames(bool animated, SwipeDirection direction)
{
    // The games screen is needed now.
    loads_.finish();
    // Stopping the actions also cancels the end call of an earlier slide, which would turn the
    // strip's touches on too soon.
    homeNode_->stopAllActions();
    gamesLayer_->stopAllActions();
    const float w = getContentSize().width;
    const engine::Point homeTarget(direction == SwipeDirectionLeft ? -w : w, 0);
    if (!animated) {
        homeNode_->setPosition(homeTarget);
        gamesLayer_->setPosition({0, 0});
        collection_->setTouchEnabled(true);
    } else {
        audio()->playEffect(kScreenSlideSound);
        // The screens form a ring. A left swipe brings the games in from the right at the first
        // building, a right swipe from the left at the signpost. The start is set here because
        // showHome may have left the screen on either side.
        if (direction == SwipeDirectionLeft) {
            gamesLayer_->setPosition({w, 0});
            collection_->scrollToIndex(0, false);
        } else {
            gamesLayer_->setPosition({-2 * w, 0});
            collection_->scrollToIndex(collection_->getCellCount() - 1, false);
        }
        const engine::Point overshoot(kScreenOvershoot, 0);
        // Both screens aim 50 points left of their rest and then settle. On a left swipe at width
        // 1024, home goes from 0 to -1074 and back to -1024, while the games go from 1024 to -50
        // and then to 0. The end call hangs on the home screen's move alone, so it comes once.
        homeNode_->runAction(engine::Sequence::create(
            slide(kScreenSlideDuration, homeTarget - overshoot, kScreenSettleDuration, homeTarget, kScreenEaseRate),
            engine::CallFunc::create([this] { showGamesAnimationEnded(); })));
        gamesLayer_->runAction(slide(kScreenSlideDuration, engine::Point() - overshoot, kScreenSettleDuration,
                                     engine::Point(), kScreenEaseRate));
    }
    // Set at once, not when the slide ends; the check in swiped covers the time between.
    homeShown_ = false;
}

void LevelsMenuLayer::showGamesAnimationEnded()
{
    collection_->setTouchEnabled(true);
    playCurrentLevelRolloverSound();
}

void LevelsMenuLayer::showHome(bool animated, SwipeDirection direction)
{
    stopRolloverEffect();
    homeNode_->stopAllActions();
    gamesLayer_->stopAllActions();
    if (!animated) {
        homeNode_->setPosition({0, 0});
        gamesLayer_->setPosition({getContentSize().width, 0});
        collection_->scrollToIndex(0, false);
    } else {
        audio()->playEffect(kScreenSlideSound);
        // The slide may start only after the strip has scrolled back, in a callback that gets no
        // direction, so the side is kept in a member.
        homeFromLeft_ = direction == SwipeDirectionRight;
        // Going home to the right from a later building, as the back key does, first runs the
        // strip to its start, so the home screen seems to follow the first building. At the first
        // building, or when leaving past the signpost, the slide starts directly.
        if (direction == SwipeDirectionRight && collection_->getCurrentIndex() != 0) {
            collection_->setContentOffsetAnimated(
                {0, 0}, kCollectionLayerAnimationTime,
                [this](engine::Ref* object) { levelsMenuFinishedScrollingAnimation(object); });
        } else {
            levelsMenuFinishedScrollingAnimation(nullptr);
        }
    }
    // The strip is off from here on, during its run back as well.
    collection_->setTouchEnabled(false);
    homeShown_ = true;
}

void LevelsMenuLayer::levelsMenuFinishedScrollingAnimation(engine::Ref* /*object*/)
{
    const float w = getContentSize().width;
    const engine::Point gamesTarget(homeFromLeft_ ? w : -w, 0);
    // Home enters from the side the swipe uncovers. At width 1024 a right swipe moves home from
    // -2048 over 50 to 0 and the games from 0 over 1074 to 1024; a left swipe starts home at 1024
    // and sends the games to -1024.
    homeNode_->setPosition({homeFromLeft_ ? -2 * w : w, 0});
    const engine::Point overshoot(kScreenOvershoot, 0);
    homeNode_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kScreenSlideDuration, overshoot),
        engine::EaseOut::create(engine::MoveTo::create(kScreenSettleDuration, engine::Point()), kScreenEaseRate)));
    gamesLayer_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kScreenSlideDuration, gamesTarget + overshoot),
        engine::EaseOut::create(engine::MoveTo::create(kScreenSettleDuration, gamesTarget), kScreenEaseRate)));
}

void LevelsMenuLayer::showGameWithID(const char* levelKey)
{
    // A null or unknown key does nothing, so the town stays as it is.
    const int index = levelKey ? indexOfLevel(levelKey) : -1;
    if (index < 0)
        return;
    const bool wasHome = homeShown_;
    if (homeShown_)
        showGames(true, SwipeDirectionLeft);
    // This has to follow showGames, which sets the strip to the first building itself. Coming from
    // home the strip jumps to the level while the screen slides in; when the games are already
    // shown it scrolls there.
    collection_->scrollToIndex(index, !wasHome);
}

void LevelsMenuLayer::showGameWithAchievementID(const char* achievementKey)
{
    if (!achievementKey)
        return;
    // The first level that holds the achievement wins, and the search stops there.
    for (Level* level : *store()->getLevels()) {
        for (Achievement* achievement : *level->getAchievements()) {
            if (achievement->getKey() == achievementKey) {
                showGameWithID(level->getKey().c_str());
                return;
            }
        }
    }
}

void LevelsMenuLayer::setTitle(const std::string& key)
{
    titleLabel_->setString(key);
    fitTitle(titleLabel_);
}

void LevelsMenuLayer::setTitleAnimated(const std::string& key)
{
    // A fade still running is ended together with its call to setTitle, so of two quick changes
    // the later title is the one that stays.
    titleLabel_->stopActionByTag(kTitleFadeActionTag);
    // The text changes between the two fades, while the label can't be seen. The key is copied
    // into the call because the caller's string may be gone by then.
    engine::Action* fade = engine::Sequence::create(engine::FadeOut::create(kTitleFadeDuration),
                                                    engine::CallFunc::create([this, key] { setTitle(key); }),
                                                    engine::FadeIn::create(kTitleFadeDuration));
    fade->setTag(kTitleFadeActionTag);
    titleLabel_->runAction(fade);
}

void LevelsMenuLayer::toggleSelectedButton(engine::ControlButton* button)
{
    // Callers pass selectedButton_ itself, so this reference keeps the button alive while the
    // member is cleared.
    engine::RefPtr<engine::ControlButton> previous = selectedButton_;
    if (previous)
        previous->setSelected(false);
    // Tapping the selected button just clears it. Tapping another moves the selection, so at most
    // one button is selected, and the info panel's button is lit while the panel is open.
    if (previous.get() == button) {
        selectedButton_ = nullptr;
        return;
    }
    if (button)
        button->setSelected(true);
    selectedButton_ = button;
}

void LevelsMenuLayer::toggleLevelInfoType(LevelInfoLayerType type)
{
    // Panels are about a level, so there is none for the signpost.
    Level* level = levelAtIndex(collection_->getCurrentIndex());
    if (!level)
        return;
    // Three cases follow: nothing open brings the panel up from below, the same type closes it,
    // and another type pushes the old panel out sideways as the new one comes in.
    if (!infoPanel_) {
        disableTouches();
        closeButton_->runAction(engine::FadeIn::create(kCloseFadeDuration));
        setTitleAnimated(level->getKey());
        showLevelInfoType(type, SwipeDirectionDown);
        playEffects(kPanelInSound, kMenuSwipeRightSound);
        return;
    }
    const LevelInfoLayerType shown = infoPanel_->getType();
    if (shown == type) {
        hideCurrentLevelInfoLayer();
        playEffects(kPanelOutSound, kMenuSwipeLeftSound);
        return;
    }
    const float w = getContentSize().width;
    const float half = infoPanel_->getContentSize().width / 2;
    const float y = infoPanel_->getPosition().y;
    // The panels move in the order of their types, which is that of the buttons. From achievements
    // (0) to challenges (2) the old one leaves to the left and the new one comes from the right.
    const bool toLeft = shown < type;
    // The position is that of the panel's middle. With panel and screen 1024 wide, half is 512:
    // leaving to the left goes to -562 and then -512, to the right 1586 and then 1536.
    const float first = toLeft ? -half - kPanelOvershoot : w + half + kPanelOvershoot;
    const float rest = toLeft ? -half : w + half;
    infoPanel_->stopAllActions();
    infoPanel_->runAction(engine::Sequence::create(
        slide(kPanelSlideDuration, {first, y}, kPanelSettleDuration, {rest, y}, kPanelEaseRate),
        engine::RemoveSelf::create()));
    // The old panel stays a child of the games screen until its RemoveSelf, while the member is
    // freed for the new one. Touches stay off throughout, as a panel is still open.
    infoPanel_ = nullptr;
    audio()->playEffect(toLeft ? kMenuSwipeLeftSound : kMenuSwipeRightSound);
    showLevelInfoType(type, toLeft ? SwipeDirectionLeft : SwipeDirectionRight);
}

void LevelsMenuLayer::showLevelInfoType(LevelInfoLayerType type, SwipeDirection direction)
{
    LevelInfoLayer* panel = LevelInfoLayerFactory::newLevelInfoLayer(levelAtIndex(collection_->getCurrentIndex()), type);
    if (!panel)
        return;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    panel->setContentSize({w, 2 * h / 3});
    const engine::Point rest(w / 2, h / 6);
    engine::Point start;
    engine::Point first;
    // Down brings the panel in from below, so it really moves upwards; left and right name the way
    // it moves. At 1024 by 768 it rests at (512, 128). From below it goes from -768 to 178 and
    // down to 128; from the right its x goes from 1536 to 462 and then 512.
    switch (direction) {
    case SwipeDirectionDown:
        start = {w / 2, -h};
        first = rest + engine::Point(0, kPanelOvershoot);
        break;
    case SwipeDirectionUp:
        start = {w / 2, h + 2 * h / 3};
        first = rest - engine::Point(0, kPanelOvershoot);
        break;
    case SwipeDirectionLeft:
        start = {3 * w / 2, h / 6};
        first = rest - engine::Point(kPanelOvershoot, 0);
        break;
    case SwipeDirectionRight:
        start = {-w / 2, h / 6};
        first = rest + engine::Point(kPanelOvershoot, 0);
        break;
    }
    panel->setPosition(start);
    gamesLayer_->addChild(panel);
    panel->runAction(slide(kPanelSlideDuration, first, kPanelSettleDuration, rest, kPanelEaseRate));
    infoPanel_ = panel;
}

void LevelsMenuLayer::hideCurrentLevelInfoLayer()
{
    if (!infoPanel_)
        return;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    infoPanel_->stopAllActions();
    // A panel closed while still sliding in is set to its resting place first, so it leaves from
    // there.
    infoPanel_->setPosition({w / 2, h / 6});
    infoPanel_->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kPanelSlideDuration, {w / 2, -h}), kPanelEaseRate),
        engine::RemoveSelf::create()));
    // The panel counts as closed from here on, though it is still sliding, so a button tapped now
    // opens a new one. Clearing the selected button and playing the sound are left to the callers.
    infoPanel_ = nullptr;
    restoreTouches();
    closeButton_->runAction(engine::FadeOut::create(kCloseFadeDuration));
    setTitleAnimated(kTitleKey);
}

void LevelsMenuLayer::achievementsButtonTapped(engine::Ref* sender, engine::ControlEvent /*event*/)
{
    // The menu sheet slides over the buttons, and a panel opened behind it would turn up only
    // after the sheet has gone.
    if (menuSheet_)
        return;
    // The button and the panel toggle as a pair: the tap that clears the selection is also the one
    // that closes the panel.
    toggleSelectedButton(dynamic_cast<engine::ControlButton*>(sender));
    toggleLevelInfoType(LevelInfoLayerTypeAchievements);
}

void LevelsMenuLayer::scoresButtonTapped(engine::Ref* sender, engine::ControlEvent /*event*/)
{
    if (menuSheet_)
        return;
    toggleSelectedButton(dynamic_cast<engine::ControlButton*>(sender));
    toggleLevelInfoType(LevelInfoLayerTypeScores);
}

void LevelsMenuLayer::challengeButtonTapped(engine::Ref* sender, engine::ControlEvent /*event*/)
{
    if (menuSheet_)
        return;
    GameKit* gameKit = store()->getGameKit();
    if (!gameKit)
        return;
    // Asked before the button is toggled, otherwise it would stay lit with no panel open.
    if (!gameKit->loggedIn()) {
        gameKit->showLoginRequiredAlert();
        return;
    }
    toggleSelectedButton(dynamic_cast<engine::ControlButton*>(sender));
    toggleLevelInfoType(LevelInfoLayerTypeChallenges);
}

void LevelsMenuLayer::facebookButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openFacebookPage();
}

void LevelsMenuLayer::twitterButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openTwitterPage();
}

void LevelsMenuLayer::closeButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    // An info panel goes with a selected button, the more-games screen with none. With nothing
    // open neither branch runs, so a tap on the faded-out button has no effect.
    if (selectedButton_) {
        toggleSelectedButton(selectedButton_);
        if (infoPanel_) {
            hideCurrentLevelInfoLayer();
            playEffects(kPanelOutSound, kMenuSwipeLeftSound);
        }
    } else if (moreGamesLayer_) {
        hideMoreGamesScreen();
        playEffects(kPanelOutSound, kMenuSwipeLeftSound);
    }
}

void LevelsMenuLayer::challengesUpdatedNotification(engine::Ref* /*object*/)
{
    // Brings the badge up to date. The signpost shows no badge and is left alone.
    if (Level* level = levelAtIndex(collection_->getCurrentIndex()))
        updateLevelInfo(*level);
}

void LevelsMenuLayer::showMoreGamesScreen()
{
    if (moreGamesLayer_)
        return;
    GNBLayer* screen = GNBLayer::create();
    if (!screen)
        return;
    setTitleAnimated(kSignpostTitleKey);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    screen->setContentSize({w, 2 * h / 3});
    // Unlike the info panels this screen is placed by its left edge, so x stays 0. At a height of
    // 768 it is 512 high and goes from -512 to 178 and then to 128.
    screen->setPosition({0, -screen->getContentSize().height});
    gamesLayer_->addChild(screen);
    screen->runAction(slide(kPanelSlideDuration, {0, h / 6 + kPanelOvershoot}, kPanelSettleDuration, {0, h / 6},
                            kPanelEaseRate));
    moreGamesLayer_ = screen;
    closeButton_->runAction(engine::FadeIn::create(kCloseFadeDuration));
    disableTouches();
    audio()->playEffect(kPanelInSound);
}

void LevelsMenuLayer::hideMoreGamesScreen()
{
    if (!moreGamesLayer_)
        return;
    setTitleAnimated(kTitleKey);
    const float height = moreGamesLayer_->getContentSize().height;
    // An opening slide still under way would pull against this one, so it is stopped first.
    moreGamesLayer_->stopAllActions();
    moreGamesLayer_->runAction(engine::Sequence::create(
        slide(kPanelSlideDuration, {0, -height - kPanelOvershoot}, kPanelSettleDuration, {0, -height},
              kPanelEaseRate),
        engine::RemoveSelf::create()));
    // Cleared before the touches come back, so the signpost can open a new screen while the old
    // one is still leaving.
    moreGamesLayer_ = nullptr;
    closeButton_->runAction(engine::FadeOut::create(kCloseFadeDuration));
    restoreTouches();
}

void LevelsMenuLayer::menuButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    if (menuSheet_)
        return;
    // An open panel or more-games screen is closed first. Closing turns the touches on, so
    // disableTouches has to come after this.
    if (infoPanel_) {
        if (selectedButton_)
            toggleSelectedButton(selectedButton_);
        hideCurrentLevelInfoLayer();
    }
    if (moreGamesLayer_)
        hideMoreGamesScreen();
    MenuHomeLayer* sheet = MenuHomeLayer::create();
    if (!sheet)
        return;
    playEffects(kPanelInSound, kMenuSwipeRightSound);
    disableTouches();
    const float h = getContentSize().height;
    sheet->setDelegate(this);
    sheet->setPosition({0, -h});
    // The sheet is a child of the town and not of the games screen, so it shows over the home
    // screen too and is not hidden together with the games.
    addChild(sheet);
    sheet->runAction(engine::Sequence::create(
        slide(kPanelSlideDuration, {0, kPanelOvershoot}, kPanelSettleDuration, {0, 0}, kPanelEaseRate),
        engine::CallFunc::create([this] { mainMenuDidAppear(); })));
    menuSheet_ = sheet;
}

void LevelsMenuLayer::mainMenuDidAppear()
{
    // Once the sheet is in place the games screen behind it need not be drawn.
    gamesLayer_->setVisible(false);
}

void LevelsMenuLayer::menuDoneButtonTapped(MenuLayer* /*menu*/)
{
    if (!menuSheet_)
        return;
    const float h = getContentSize().height;
    // Shown again before the sheet starts to leave, so the town is already there as it is
    // uncovered. Stopping the sheet's actions next also drops a waiting mainMenuDidAppear, which
    // would hide it again.
    gamesLayer_->setVisible(true);
    menuSheet_->stopAllActions();
    menuSheet_->runAction(engine::Sequence::create(
        slide(kPanelSlideDuration, {0, -h - kPanelOvershoot}, kPanelSettleDuration, {0, -h}, kPanelEaseRate),
        engine::RemoveSelf::create()));
    // The sheet lives on until its slide ends; without a delegate it can't report a second tap on
    // its done button here.
    menuSheet_->setDelegate(nullptr);
    menuSheet_ = nullptr;
    restoreTouches();
    playEffects(kPanelOutSound, kMenuSwipeLeftSound);
}

void LevelsMenuLayer::keyBackClicked()
{
    // Back leaves the game only from the bare home screen. With the sheet open over it, back
    // closes the sheet instead.
    if (homeShown_ && !menuSheet_) {
        engine::Director::getInstance()->end();
        return;
    }
    backButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
}

void LevelsMenuLayer::backButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    // Back undoes one step at a time: the info panel, then the sheet, then the more-games screen,
    // and with none of them open it returns home.
    if (infoPanel_) {
        if (selectedButton_)
            toggleSelectedButton(selectedButton_);
        hideCurrentLevelInfoLayer();
        playEffects(kPanelOutSound, kMenuSwipeLeftSound);
    } else if (menuSheet_) {
        // A page opened inside the sheet is closed first, by the sheet itself; the next press then
        // closes the sheet.
        if (menuSheet_->getChildLayer())
            menuSheet_->menuDoneButtonTapped(nullptr);
        else
            menuDoneButtonTapped(menuSheet_);
    } else if (moreGamesLayer_) {
        hideMoreGamesScreen();
        playEffects(kPanelOutSound, kMenuSwipeLeftSound);
    } else {
        showHome(true, SwipeDirectionRight);
    }
}

void LevelsMenuLayer::keyMenuClicked()
{
    // The menu key opens and closes the sheet, on the home screen as well.
    if (menuSheet_)
        menuDoneButtonTapped(menuSheet_);
    else
        menuButtonTapped(nullptr, engine::ControlEvent::TouchUpInside);
}

void LevelsMenuLayer::gameKitSynced(engine::Ref* /*object*/)
{
    // Synced results can open levels, so all cells are made again. The index is read first and set
    // again afterwards, so the player stays at the same building.
    const int index = collection_->getCurrentIndex();
    collection_->reloadData();
    collection_->scrollToIndex(index, false);
    updateBalloons();
}

void LevelsMenuLayer::didUpdateLevel(const Level& level) const
{
    const int index = indexOfLevel(level.getKey());
    // Off the stage the cells are empty on purpose, and onEnter builds them with the new state, so
    // there is nothing to update.
    if (index < 0 || !isRunning())
        return;
    // Only the changed building is drawn again. The cast gives null when the strip has no cell for
    // it at the moment.
    if (auto* cell = dynamic_cast<LevelsMenuCell*>(collection_->getCellAtIndex(index)))
        cell->setLevel(level, levelAtIndexLocked(index) != 0);
    // The score line and the hint belong to the building in the middle, so a change to another one
    // must not overwrite them.
    if (index == collection_->getCurrentIndex())
        updateLevelInfo(level);
}
