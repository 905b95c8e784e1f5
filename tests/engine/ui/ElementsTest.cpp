// Toggles, dropdowns, sliders, input fields, scroll views and images.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"

namespace {

using engine::Dropdown;
using engine::Image;
using engine::InputField;
using engine::Text;
using engine::Toggle;
using engine::UiDriver;

// Drives UI controls both from code and through simulated pointer and keyboard input, then
// compares their state with what their listeners heard. Input goes through UiDriver, whose result
// is passed to Step(), so the frames that deliver a click or typed text have run before the next
// check. Listeners append to a local vector, which shows the order of events and also the calls
// that must not happen. Positions are offsets from the middle of the canvas.
class ElementsTest : public ui_test::UiTest {
protected:
    // Gives the control an Image on the same object. Tests that hang a label under a control reach
    // its rect through that Image.
    template <class T>
    T* Control(const char* name, engine::Vector2 position, engine::Vector2 size = {160, 40}) {
        auto* r = Element(name, position, size);
        Add<Image>(r);
        return Add<T>(r);
    }
};

TEST_F(ElementsTest, ToggleClickFlipsItAndTellsItsListeners) {
    auto* music = Control<Toggle>("Music", {0, 0});
    std::vector<bool> heard;
    music->SetIsOn(true);  // before the handler is attached: nothing heard
    music->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    music->SetIsOn(true);  // no change, no call
    // The toggle is on by now, so the two clicks are heard as off, then on.
    Step(UiDriver::Click(*music));
    Step(UiDriver::Click(*music));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // Changes the state but calls no listener, so the count stays at 2.
    music->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ElementsTest, ToggleGroupKeepsOneOn) {
    auto* group = Add<engine::ToggleGroup>(Element("Answers", {0, 0}, {10, 10}));
    auto* a = Control<Toggle>("A", {-200, 0});
    auto* b = Control<Toggle>("B", {200, 0});
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> heard;
    a->onValueChanged.AddListener(
        [&](bool on) { heard.push_back(std::string("A ") + (on ? "on" : "off")); });
    b->onValueChanged.AddListener(
        [&](bool on) { heard.push_back(std::string("B ") + (on ? "on" : "off")); });

    Step(UiDriver::Click(*a));
    Step(UiDriver::Click(*b));
    Step(UiDriver::Click(*b));  // the one that is on stays on
    // Switching to B turns A off first, and both toggles report it. The third click adds nothing,
    // because the group does not let its last toggle go off.
    EXPECT_EQ(heard, (std::vector<std::string>{"A on", "A off", "B on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});

    // With this allowed, the same click on B leaves the group with none on.
    group->SetAllowSwitchOff(true);
    Step(UiDriver::Click(*b));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ElementsTest, DropdownValueDrivesCaptionAndEvent) {
    auto* who = Control<Dropdown>("Who", {0, 0});
    auto* caption =
        Add<Text>(Element("Label", {0, 0}, {160, 40}, who->GetComponent<Image>()->rectTransform()));
    who->SetCaptionText(caption);
    who->AddOptions({"Please select", "Young Person", "Parent", "Other"});
    std::vector<int> heard;
    who->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    // The caption shows the first option as soon as there are options, without a choice being
    // made.
    EXPECT_EQ(caption->text(), "Please select");

    who->SetValue(1);  // setting the value fires the event
    EXPECT_EQ(who->caption(), "Young Person");
    EXPECT_EQ(caption->text(), "Young Person");
    who->SetValue(1);   // the same value: nothing
    // Four options make 3 the highest index, so listeners hear 3 and not 99.
    who->SetValue(99);  // clamped to the last option
    EXPECT_EQ(who->caption(), "Other");
    // Updates the caption like SetValue but leaves the listeners out, which is why no 0 is heard.
    who->SetValueWithoutNotify(0);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(caption->text(), "Please select");

    Step(UiDriver::Click(*who));
    EXPECT_TRUE(who->isExpanded());
    // Choosing from code acts like a click on a row: it sets the value, fires the event and closes
    // the list.
    who->Choose(2);
    EXPECT_FALSE(who->isExpanded());
    EXPECT_EQ(heard.back(), 2);
}

// The list a click opens lies over whatever is under the dropdown, one row
// per option; a click on a row chooses it and closes the list. A dropdown
// near the bottom of the screen opens its list as high as it must.
TEST_F(ElementsTest, DropdownListIsTappedToChooseAnOption) {
    auto* region = Control<Dropdown>("Region", {0, 100});
    region->AddOptions({"Please select", "Northland", "Auckland", "Waikato"});
    // Placed to lie under the open list. The dropdown spans 80 to 120 above the middle, so the row
    // with index 2 spans -40 to 0, inside this button's -120 to 0.
    auto* below = Control<engine::Button>("Below", {0, -60}, {400, 120});
    int belowClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    std::vector<int> heard;
    region->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    EXPECT_EQ(region->list(), nullptr);
    Step(UiDriver::Click(*region));
    // The list exists only while the dropdown is open. Both asserts stop the test before a null
    // list or a missing row is used below.
    ASSERT_NE(region->list(), nullptr);
    engine::RectTransform* list = region->list();
    ASSERT_EQ(list->transform()->children().size(), 4u);
    const engine::Rect shown = engine::RectTransform::Of(region->gameObject())->ScreenRect();
    for (int i = 0; i < 4; ++i) {
        auto* item =
            engine::RectTransform::Of(list->transform()->children()[std::size_t(i)]->gameObject());
        const engine::Rect row = item->ScreenRect();
        // Rows are as tall as the dropdown and stack downwards from its lower edge; y grows
        // upwards on screen.
        EXPECT_FLOAT_EQ(row.yMax(), shown.yMin() - float(i) * shown.height) << i;
        EXPECT_EQ(item->gameObject()->GetComponentInChildren<Text>()->text(),
                  region->options()[std::size_t(i)].text);
    }
    auto* auckland = list->transform()->children()[2]->gameObject()->GetComponent<engine::Button>();
    Step(UiDriver::Click(*auckland));
    EXPECT_EQ(region->value(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(belowClicks, 0) << "the row under the pointer took the click, not the button beneath";
    EXPECT_FALSE(region->isExpanded());
    EXPECT_EQ(region->list(), nullptr);
    // The list object is named after its dropdown, and closing removes it from the scene rather
    // than hiding it.
    EXPECT_EQ(engine::GameObject::Find("Region List"), nullptr);

    // A second click on the dropdown closes an open list without a choice.
    Step(UiDriver::Click(*region));
    Step(UiDriver::Click(*region));
    EXPECT_EQ(region->list(), nullptr);
    EXPECT_EQ(heard, std::vector<int>{2});

    // Five rows of 40 need 200 below the dropdown, more than there is this close to the edge. The
    // list is moved up until its last row rests on the bottom of the screen, so it spans 0 to 200.
    auto* low = Control<Dropdown>("Low", {300, -364});
    low->AddOptions({"a", "b", "c", "d", "e"});
    Step(UiDriver::Click(*low));
    ASSERT_NE(low->list(), nullptr);
    // A reference into the open list, to be used only while that list exists.
    const auto& rows = low->list()->transform()->children();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(rows.back()->gameObject())->ScreenRect().yMin(), 0);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(rows.front()->gameObject())->ScreenRect().yMax(),
                    200);
}

TEST_F(ElementsTest, SliderClampsAndFollowsThePointer) {
    auto* sensitivity = Control<engine::Slider>("Sensitivity", {0, 0}, {200, 20});
    sensitivity->SetRange(0, 100);
    // Values are rounded to whole numbers before listeners hear them: 50.4 arrives as 50.
    sensitivity->SetWholeNumbers(true);
    std::vector<float> heard;
    sensitivity->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    sensitivity->SetValue(50.4f);
    sensitivity->SetValue(150);
    EXPECT_FLOAT_EQ(sensitivity->value(), 100);
    Step(UiDriver::Click(*sensitivity));         // the middle
    // UiDriver::Click aims at the middle of a control, so another point needs the raw input driver
    // and a frame count given by hand. The slider spans -100 to 100, and -50 is 50 / 200 = 0.25 of
    // the way, which gives 25.
    engine::InputDriver::Click(Centre(-50, 0));  // a quarter of the way along
    Step(2);
    EXPECT_EQ(heard, (std::vector<float>{50, 100, 50, 25}));
}

TEST_F(ElementsTest, TypingIntoAFieldRespectsItsLimitAndContentType) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
    };
    using T = InputField::ContentType;
    // A limit of 0 means no limit. Characters the type refuses are dropped one by one and do not
    // count towards the limit: Pin with limit 4 skips a and b in 12ab345 and stops after 1234. An
    // integer takes a minus only in front, a decimal takes one point, an address one @, and a
    // backspace removes the character before it.
    const Case cases[] = {
        {T::Standard, 0, "Hello there", "Hello there"},
        {T::Standard, 5, "Hello there", "Hello"},
        {T::IntegerNumber, 0, "-12a3-", "-123"},
        {T::DecimalNumber, 0, "1.5.2", "1.52"},
        {T::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {T::Name, 0, "Anne-Marie O'Neil 2", "Anne-Marie O'Neil "},
        {T::EmailAddress, 0, "a@b@c.nz", "a@bc.nz"},
        {T::Pin, 4, "12ab345", "1234"},
        {T::Standard, 0, "abc\b\bd", "ad"},
    };
    float x = -400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = Control<InputField>("Field", {x, 0}, {60, 40});
        // Fields of earlier cases stay on the canvas. At 60 wide and 90 apart they never overlap,
        // so the typing reaches the field of its own case.
        x += 90;
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        std::vector<std::string> ended;
        field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
        Step(UiDriver::TypeInto(*field, c.typed));
        EXPECT_EQ(field->text(), c.text);
        // The edit ends once, and the listener gets the filtered text, not the typed one.
        EXPECT_EQ(ended, std::vector<std::string>{c.text});
        EXPECT_FALSE(field->isFocused());
    }
}

TEST_F(ElementsTest, FieldReportsEachKeystrokeAndEndsItsEditWhenLeft) {
    auto* field = Control<InputField>("UserName", {0, 100});
    auto* other = Control<InputField>("Password", {0, -100});
    auto* shown = Add<Text>(
        Element("Text", {0, 0}, {160, 40}, field->GetComponent<Image>()->rectTransform()));
    auto* hint = Add<Text>(
        Element("Placeholder", {0, 0}, {160, 40}, field->GetComponent<Image>()->rectTransform()));
    field->SetTextComponent(shown);
    field->SetPlaceholder(hint);
    // The placeholder shows only while the field is empty, and the first character hides it.
    EXPECT_TRUE(hint->IsEnabled());
    std::vector<std::string> changes, ended;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // The last argument keeps the edit open after typing, so the field is still focused and
    // onEndEdit has not run.
    Step(UiDriver::TypeInto(*field, "ana", false));
    EXPECT_TRUE(field->isFocused());
    // One call per character, each with the whole text so far.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "an", "ana"}));
    EXPECT_EQ(shown->text(), "ana");
    EXPECT_FALSE(hint->IsEnabled());
    EXPECT_TRUE(ended.empty());

    Step(UiDriver::Click(*other));  // the focus moves on
    EXPECT_EQ(ended, std::vector<std::string>{"ana"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    // Sent to no field in particular: the text goes to whichever has the focus, now the second
    // one.
    engine::InputDriver::TypeText("x");
    Step();
    EXPECT_EQ(field->text(), "ana");
    EXPECT_EQ(other->text(), "x");
}

TEST_F(ElementsTest, FieldTextFromCodeIsFilteredAndPasswordsAreMasked) {
    auto* field = Control<InputField>("Password", {0, 0});
    auto* shown = Add<Text>(
        Element("Text", {0, 0}, {160, 40}, field->GetComponent<Image>()->rectTransform()));
    field->SetTextComponent(shown);
    field->SetContentType(InputField::ContentType::Password);
    field->SetCharacterLimit(6);
    // Text set from code passes through the character limit as well: 8 characters are cut to 6.
    // Only the shown text is masked, one star per character, while text() returns the real one.
    field->SetText("secret99");
    EXPECT_EQ(field->text(), "secret");
    EXPECT_EQ(shown->text(), "******");

    field->SetInteractable(false);
    Step(UiDriver::TypeInto(*field, "more"));
    EXPECT_EQ(field->text(), "secret");
}

TEST_F(ElementsTest, ScrollViewVerticalPosition) {
    auto* view = Element("Scroll", {0, 0}, {300, 200});
    auto* content = Element("Content", {0, 0}, {300, 600}, view);
    // Anchored and pivoted at the top edge of the view, so the anchored y is the distance scrolled
    // down. The anchors stretch across the width, hence the width delta of 0.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = Add<engine::ScrollRect>(view);
    scroll->SetContent(content);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top

    scroll->SetVerticalNormalizedPosition(0);
    // Content of 600 in a view of 200 leaves 400 to scroll. The normalized position runs from 1 at
    // the top to 0 at the bottom, so y = (1 - position) * 400 and 0.5 gives 200.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ElementsTest, ImageSpriteAndFill) {
    auto picture = engine::Texture::Create("Shield", 512, 300);
    auto* image = Add<Image>(Element("Picture", {0, 0}, {256, 256}));
    image->SetSprite(engine::Sprite::Create(picture, {0, 0, 256, 256}, {0.5f, 0.5f}));
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->texture()->name(), "Shield");
    EXPECT_EQ(image->sprite()->pivot(), engine::Vector2(0.5f, 0.5f));
    // 300 + 256 = 556 passes the texture's width of 512. Create then returns null and logs the
    // texture's name instead of cutting the rect to fit.
    EXPECT_EQ(engine::Sprite::Create(picture, {300, 0, 256, 256}, {0, 0}), nullptr);
    EXPECT_TRUE(m_log.Contains("outside the texture 'Shield'"));
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);

    image->SetColor({1, 1, 1, 0.5f});
    Add<engine::CanvasGroup>(root)->SetAlpha(0.5f);
    // The group's alpha on the root multiplies the image's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image->VisibleAlpha(), 0.25f);
}

}  // namespace
