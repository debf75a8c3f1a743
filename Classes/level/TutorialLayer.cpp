/*
 * Loads a level's tutorial art, builds the page widgets once and steps an index through the pages.
 * setIndex refills the same sprite and label for each page, so no widget is made or dropped while
 * paging. The button handlers lead to next, back and skip, which either move the index or tell the
 * delegate that the sequence is over. The art is loaded from the page list in initWithColor and
 * let go from that list in onExit, so the list must not change in between.
 */
#include "level/TutorialLayer.h"

#include "level/TutorialLayerDelegate.h"
#include "model/Level.h"
#include "platform/AudioPlayer.h"
#include "platform/Localization.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuFont.h"

#include "engine/render/TextureCache.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>

namespace {

constexpr engine::Color3B kHeadingColor{190, 190, 190};
constexpr engine::Color3B kTitleColor{130, 130, 130};
constexpr engine::Color3B kTextButtonColor{168, 168, 168};
// Margin of the white panel from every edge, in points.
constexpr float kPanelMargin = 80;
// Heights of the heading, the page with text and the text, as fractions of H.
constexpr float kHeadingY = 5.0f / 6;
constexpr float kPageWithTextY = 7.0f / 12;
constexpr float kTextY = 1.0f / 3;
constexpr engine::Size kNextButtonSize{430, 150};

} // namespace

TutorialLayer* TutorialLayer::create(Level* level)
{
    auto* layer = new TutorialLayer();
    if (!layer->initWithColor(kBackgroundColor, level)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TutorialLayer::TutorialLayer() = default;

TutorialLayer::~TutorialLayer()
{
    // The button callbacks capture this, so they are disconnected here in case a button is still
    // retained elsewhere. Buttons may be null when initWithColor failed early.
    for (engine::ControlButton* button :
         std::initializer_list<engine::ControlButton*>{backButton_.get(), nextButton_.get(), skipButton_.get()}) {
        if (button)
            button->removeTarget(this, engine::ControlEvent::TouchUpInside);
    }
}

engine::ControlButton* TutorialLayer::newTextButton(const char* key)
{
    engine::ControlButton* button =
        engine::ControlButton::create(Localization::localizedString(key), MenuFont::kFile, 16 * MenuFont::scale());
    if (button)
        button->setTitleColorForState(kTextButtonColor, engine::ControlState::Normal);
    return button;
}

bool TutorialLayer::initWithColor(const engine::Color4B& color, Level* level)
{
    if (!level || !engine::ColorLayer::initWithColor(color))
        return false;
    setTutorials(level->getTutorials());
    // Loads all the art up front so that turning a page need not wait for it. A page with both an
    // image and an animation counts as an image page; setIndex and onExit test in the same order,
    // so what is loaded, shown and released always matches.
    for (const LevelTutorial& page : tutorials_) {
        if (!page.getImage().empty())
            engine::TextureCache::getInstance()->addImage(page.getImage());
        else if (!page.getAnimation().empty())
            AnimatedSprite::preloadAnimation(page.getAnimation());
    }

    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const float s = MenuFont::scale();

    ColouredNode* panel = ColouredNode::create(engine::Color4F{1, 1, 1, 1});
    LocalizedLabel* heading = LocalizedLabel::create("TutorialHowToPlay", MenuFont::kFile, 16 * s);
    LocalizedLabel* title = LocalizedLabel::create(level->getKey().c_str(), MenuFont::kFile, 20 * s);
    backButton_ = newTextButton("TutorialBack");
    nextButton_ = MenuButton::create("TutorialNext", 20 * s);
    skipButton_ = newTextButton("TutorialSkip");
    pageSprite_ = AnimatedSprite::create();
    textLabel_ = LocalizedLabel::create("", MenuFont::kFile, 16 * s);
    if (!panel || !heading || !title || !backButton_ || !nextButton_ || !skipButton_ || !pageSprite_ || !textLabel_)
        return false;

    panel->setContentSize({w - 2 * kPanelMargin, h - 2 * kPanelMargin});
    panel->setPosition({kPanelMargin, kPanelMargin});
    addChild(panel);

    heading->setColor(kHeadingColor);
    heading->setAnchorPoint({0.5f, 0});
    heading->setPosition({0.5f * w, kHeadingY * h});
    addChild(heading);

    title->setColor(kTitleColor);
    title->setAnchorPoint({0.5f, 1});
    // The heading stands on the line at 5/6 of the height and the title hangs 20 points below it,
    // so each can grow without reaching the other. With h = 1200 the heading's bottom is at 1000
    // and the title's top at 980.
    title->setPosition({0.5f * w, kHeadingY * h - 20});
    addChild(title);

    // The back and skip buttons sit in the bottom corners, their text a
    // margin in from the edges, with a touch area of at least 200 points.
    const float m = h / 12;
    const engine::Size backSize = backButton_->getContentSize();
    // Uses the size measured before the touch area is enlarged, so the minimum size does not shift
    // the text. With m = 100 and a text of 120 by 40, the centre is at 100 + 60 - 20 = 140 and the
    // text starts at 80, half its height outside the margin; the touch area becomes 200 by 200.
    backButton_->setPosition({m + backSize.width / 2 - backSize.height / 2, m});
    backButton_->setPreferredSize({std::max(backSize.width, kMinimumTextButtonSize),
                                   std::max(backSize.height, kMinimumTextButtonSize)});
    backButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { backButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(backButton_);

    nextButton_->setPreferredSize(kNextButtonSize);
    nextButton_->setPosition({0.5f * w, h / 6});
    nextButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { nextButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(nextButton_);

    const engine::Size skipSize = skipButton_->getContentSize();
    // Mirrors the back button: the text's right edge ends half its height beyond the margin, at w
    // - m + height / 2.
    skipButton_->setPosition({w - m + skipSize.height / 2 - skipSize.width / 2, m});
    skipButton_->setPreferredSize({std::max(skipSize.width, kMinimumTextButtonSize),
                                   std::max(skipSize.height, kMinimumTextButtonSize)});
    skipButton_->addTarget(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { skipButtonTapped(sender, event); },
        engine::ControlEvent::TouchUpInside);
    addChild(skipButton_);

    addChild(pageSprite_);

    textLabel_->setColor(kTitleColor);
    textLabel_->setPosition({0.5f * w, kTextY * h});
    addChild(textLabel_);

    // Must come last, because setIndex uses the label, the sprite and both the next and back
    // buttons without null checks.
    setIndex(0);
    return true;
}

void TutorialLayer::setIndex(unsigned i)
{
    // Stored before the rest because isLastPage() below reads it. With three pages, index 2 gives
    // 2 + 1 >= 3, so the button says done; an empty list counts as being on its last page at once.
    index_ = i;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    if (i < tutorials_.size()) {
        const LevelTutorial& page = tutorials_[i];
        textLabel_->setString(page.getTextKey());
        // Asks the label for its resulting string rather than testing the key. A page without text
        // is centred; otherwise the picture moves up to make room, for h = 1200 to 700 with the
        // text at 400.
        if (textLabel_->getString().empty())
            pageSprite_->setPosition({w / 2, h / 2});
        else
            pageSprite_->setPosition({0.5f * w, kPageWithTextY * h});
        if (!page.getImage().empty())
            pageSprite_->setSpriteTextureNamed(page.getImage());
        else if (!page.getAnimation().empty())
            pageSprite_->playAnimation(page.getAnimation(), true, false, page.getAnimationFPS());
    }
    nextButton_->setTitleForState(Localization::localizedString(isLastPage() ? "TutorialDone" : "TutorialNext"),
                                  engine::ControlState::Normal);
    backButton_->setVisible(i != 0);
}

void TutorialLayer::next()
{
    if (isLastPage()) {
        // The delegate removes the layer during this call, which may drop its last reference, so
        // nothing after it may use a member. The sound comes from the shared player and does not
        // depend on the layer.
        if (delegate_)
            delegate_->tutorialLayerDidFinish(this);
    } else {
        setIndex(index_ + 1);
    }
    AudioPlayer::sharedPlayer()->playEffect(kNextSound);
}

void TutorialLayer::back()
{
    // The index is unsigned, so page 0 must be caught before subtracting. The back button is
    // hidden there, which leaves that branch to callers other than a tap on it.
    if (index_ != 0)
        setIndex(index_ - 1);
    else
        skip();
    AudioPlayer::sharedPlayer()->playEffect(kBackSound);
}

void TutorialLayer::skip()
{
    if (delegate_)
        delegate_->tutorialLayerDidFinish(this);
    AudioPlayer::sharedPlayer()->playEffect(kNextSound);
}

void TutorialLayer::backButtonTapped(engine::Ref*, engine::ControlEvent)
{
    back();
}

void TutorialLayer::nextButtonTapped(engine::Ref*, engine::ControlEvent)
{
    next();
}

void TutorialLayer::skipButtonTapped(engine::Ref*, engine::ControlEvent)
{
    skip();
}

void TutorialLayer::onExit()
{
    engine::ColorLayer::onExit();
    // Goes by the same image-first choice as the loading in initWithColor, so each page gives up
    // exactly the kind of art it asked for.
    for (const LevelTutorial& page : tutorials_) {
        if (!page.getImage().empty())
            engine::TextureCache::getInstance()->removeTextureForKey(page.getImage());
        else if (!page.getAnimation().empty())
            AnimatedSprite::unloadAnimation(page.getAnimation());
    }
}
