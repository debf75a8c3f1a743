/*
 * Builds a column of credit headings and links from one static table and opens a web address when
 * a link is tapped. The constructor walks the table, has newLabel make a label or a button per row
 * and stacks the results in credits_, whose content height then records the length of the column.
 * setContentSize needs that height to place the column, and the destructor unhooks the buttons
 * from the page.
 */
#include "menus/MenuAboutLayer.h"

#include "menus/CreditsConfig.h"
#include "platform/URLOpener.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

struct CreditItem {
    const char* key;
    float size; // × font scale
    bool heading;
    MenuAboutLayer::CreditHandler action; // null for a plain label
    float gapAfter;                       // points below the item
};

// Rows appear on the page in this order. The last gap is 0 because a gap there would still count
// towards the column's height and push the text up by half of it.
constexpr CreditItem kCreditItems[] = {
    {"DevelopedByTitle", 12, true, nullptr, 0},
    {"Credits", 21, false, &MenuAboutLayer::developerButtonTapped, 75},
    {"AnimatedByTitle", 12, true, nullptr, 0},
    {"AnimatedBy", 15, false, &MenuAboutLayer::animationStudioButtonTapped, 50},
    {"SoundByTitle", 12, true, nullptr, 0},
    {"SoundBy", 15, false, &MenuAboutLayer::soundStudioButtonTapped, 50},
    {"CreatedUsingTitle", 12, true, nullptr, 0},
    {"CreatedUsing", 15, false, &MenuAboutLayer::engineButtonTapped, 50},
    {"FontByTitle", 12, true, nullptr, 0},
    {"FontBy", 15, false, &MenuAboutLayer::fontButtonTapped, 0},
};

// The headings' yellow is unreadable on the white page: each heading sits
// on a dark ribbon a little wider than its text. The ribbon's band (all but
// its folded tails, the lowest eighth) is centred on the label.
void addHeadingRibbon(engine::Node* label)
{
    engine::Sprite* ribbon = engine::Sprite::create(MenuAboutLayer::kHeadingRibbonImage);
    if (!ribbon)
        return;
    const engine::Size text = label->getContentSize(), image = ribbon->getContentSize();
    if (image.width <= 0 || image.height <= 0)
        return;
    // The band spans 0.125 to 1 of the image height, so its middle lies at about 0.56.
    ribbon->setAnchorPoint({0.5f, 0.56f});
    ribbon->setPosition({text.width / 2, text.height / 2});
    // A text 100 wide and an image 200 wide give a scale of 0.7, so a ribbon 140 wide.
    ribbon->setScaleX(text.width * 1.4f / image.width);
    ribbon->setScaleY(text.height / image.height);
    label->addChild(ribbon, -1);
}

} // namespace

engine::Node* newLabel(const char* key, bool heading, float size, MenuAboutLayer* target,
                       MenuAboutLayer::CreditHandler action)
{
    LocalizedLabel* label = LocalizedLabel::create(key, MenuFont::kFile, size);
    if (!label)
        return nullptr;
    label->setColor(heading ? MenuAboutLayer::kHeadingColor : MenuAboutLayer::kNameColor);
    if (heading)
        addHeadingRibbon(label);
    if (!target || !action)
        return label;
    engine::ControlButton* button = engine::ControlButton::create(label, engine::NineSliceSprite::create());
    if (!button)
        return nullptr;
    // A button draws its title in its own colour (white by default), which
    // would vanish on the white page.
    button->setTitleColorForState(heading ? MenuAboutLayer::kHeadingColor : MenuAboutLayer::kNameColor,
                                  engine::ControlState::Normal);
    // The callback holds target as a plain pointer, so it must be removed before target is
    // destroyed; ~MenuAboutLayer does this for the page's buttons.
    button->addTarget(
        target, [target, action](engine::Ref* sender, engine::ControlEvent event) { (target->*action)(sender, event); },
        engine::ControlEvent::TouchUpInside);
    return button;
}

MenuAboutLayer* MenuAboutLayer::create()
{
    auto* page = new MenuAboutLayer();
    return initPage(page) ? page : nullptr;
}

MenuAboutLayer::MenuAboutLayer() : credits_(engine::Node::create())
{
    if (!credits_)
        return;
    credits_->setAnchorPoint({0.5f, 1});
    const float scale = MenuFont::scale();
    float y = 0;
    bool first = true;
    for (const CreditItem& item : kCreditItems) {
        engine::Node* node = newLabel(item.key, item.heading, item.size * scale, item.action ? this : nullptr,
                                      item.action);
        if (!node)
            continue;
        const float height = node->getContentSize().height;
        // Starts half the first item's height below 0. A flag decides, not the row index, since a
        // row whose node is null is skipped. With heights 20 and 40 and no gap, the items go to
        // -10 and -30.
        if (first)
            y = -height / 2;
        first = false;
        node->setPosition({0, y});
        credits_->addChild(node);
        y -= height + item.gapAfter;
    }
    // y has run below 0, so -y is the column's height.
    credits_->setContentSize({0, -y});
    addChild(credits_);
}

MenuAboutLayer::~MenuAboutLayer()
{
    if (!credits_)
        return;
    // credits_ can outlive the page if something else holds a reference, and its buttons would
    // then call a destroyed page. Plain labels fail the cast and are skipped.
    for (const engine::RefPtr<engine::Node>& item : credits_->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(item.get()))
            button->removeTarget(this, engine::ControlEvent::TouchUpInside);
    }
}

const char* MenuAboutLayer::getTitle() const
{
    return "MenuCreditsTitle";
}

void MenuAboutLayer::setContentSize(const engine::Size& size)
{
    MenuLayer::setContentSize(size);
    if (credits_) {
        const float height = credits_->getContentSize().height;
        // The items hang below the node's origin, which lies one full height under its top anchor,
        // hence 3 * height. On a page 1000 high with a column of 400, the anchor goes to 1100 and
        // the origin to 700, so the items run from 700 down to 300, centred on 500.
        credits_->setPosition({size.width / 2, (size.height + 3 * height) / 2});
    }
}

void MenuAboutLayer::developerButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openURL(CreditsConfig::kDeveloperAddress);
}

void MenuAboutLayer::animationStudioButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openURL(CreditsConfig::kAnimationStudioAddress);
}

void MenuAboutLayer::soundStudioButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openURL(CreditsConfig::kSoundStudioAddress);
}

void MenuAboutLayer::engineButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openURL(CreditsConfig::kEngineAddress);
}

void MenuAboutLayer::fontButtonTapped(engine::Ref* /*sender*/, engine::ControlEvent /*event*/)
{
    URLOpener::openURL(CreditsConfig::kFontAddress);
}
