/*
 * Builds one settings row from a title, an on/off toggle and a separator, and keeps it in step
 * with the option assigned to it. The row has to be initialised before setSettings, showSeparator
 * or toggleSettings is called, since these use the child widgets without checking them. A row can
 * be given another option at any time, which is what lets a table reuse it.
 */
#include "menus/MenuSettingsCell.h"

#include "model/GameSettingsBool.h"
#include "platform/Localization.h"
#include "sprites/ColouredNode.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/MenuFont.h"

#include "engine/ui/ControlButton.h"

namespace {

constexpr float kTextSize = 14; // × font scale
constexpr engine::Color4F kSeparatorColor{242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f};

engine::ControlButton* newToggle()
{
    const float size = kTextSize * MenuFont::scale();
    engine::ControlButton* toggle =
        engine::ControlButton::create(Localization::localizedString("Off"), MenuFont::kFile, size);
    if (!toggle)
        return nullptr;
    // The normal state shows "Off" and the selected state "On", so setSelected alone switches both
    // text and colour.
    toggle->setTitleTTFForState(MenuFont::kFile, engine::ControlState::Normal);
    toggle->setTitleTTFSizeForState(size, engine::ControlState::Normal);
    toggle->setTitleColorForState(MenuSettingsCell::kTitleColor, engine::ControlState::Normal);
    toggle->setTitleForState(Localization::localizedString("On"), engine::ControlState::Selected);
    toggle->setTitleColorForState(MenuSettingsCell::kOnColor, engine::ControlState::Selected);
    // Anchored at its right edge, the toggle stays flush with the row's end whichever word it
    // shows.
    toggle->setAnchorPoint({1, 0.5f});
    toggle->setEnabled(false);
    return toggle;
}

} // namespace

MenuSettingsCell* MenuSettingsCell::create()
{
    auto* cell = new MenuSettingsCell();
    // The new row is not yet in the autorelease pool, so a failed one is deleted directly.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool MenuSettingsCell::init()
{
    if (!engine::TableViewCell::init())
        return false;
    titleLabel_ = LocalizedLabel::create("", MenuFont::kFile, kTextSize * MenuFont::scale());
    toggle_ = newToggle();
    separator_ = ColouredNode::create(kSeparatorColor);
    if (!titleLabel_ || !toggle_ || !separator_)
        return false;
    titleLabel_->setAnchorPoint({0, 0.5f});
    titleLabel_->setColor(kTitleColor);
    addChild(titleLabel_);
    addChild(toggle_);
    addChild(separator_);
    return true;
}

void MenuSettingsCell::setContentSize(const engine::Size& size)
{
    engine::TableViewCell::setContentSize(size);
    // The separator is the last child made, so a size set before init has got that far stops here
    // instead of reaching null widgets.
    if (!separator_)
        return;
    titleLabel_->setPosition({0, size.height / 2});
    toggle_->setPosition({size.width, size.height / 2});
    separator_->setContentSize({size.width, kSeparatorHeight});
    separator_->setPosition({0, 0});
}

void MenuSettingsCell::setSettings(GameSettingsBool* settings)
{
    settings_ = settings;
    // A null option leaves an empty title and an unselected toggle.
    titleLabel_->setString(settings ? settings->getTitle() : "");
    toggle_->setSelected(settings && settings->isEnabled());
}

void MenuSettingsCell::showSeparator(bool show)
{
    separator_->setVisible(show);
}

void MenuSettingsCell::toggleSettings()
{
    if (!settings_)
        return;
    settings_->setEnabled(!settings_->isEnabled());
    // The state is read back from the option, so the toggle shows what was actually stored.
    toggle_->setSelected(settings_->isEnabled());
}
