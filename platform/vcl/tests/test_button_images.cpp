// Push buttons with pictures (by state, by name, aligned with margins) and owner-drawn push
// buttons, checked in the pixels of a grab.
#include "common/vcl_test_support.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

// Renders one button at a time into an image and compares single pixels with the solid colours its
// pictures were filled with, so a colour tells which picture was drawn and where. The fixture
// shows a form holding a named picture list and a 120 x 48 button. Its Picture method sets an
// alignment, grabs the button and samples the point where the picture's middle should lie. The
// tests change state, index, name or list first and then grab again. The owner-drawn case brings
// its own button, whose handler paints and records what it was handed.
QImage Grab(TControl* c) { return c->impl().widget->grab().toImage(); }
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// Solid 16 x 16 pictures with names.
class TNamedList : public TImageList {
public:
    TNamedList(TComponent* owner, std::vector<std::pair<String, TColor>> images) : TImageList(16, 16, owner) {
        for (auto& [name, color] : images) {
            TBitmap b;
            b.SetSize(16, 16);
            b.Canvas().Brush().SetColor(color);
            b.Canvas().FillRect(Rect(0, 0, 16, 16));
            Add(b);
            // Pushed in step with Add, so a position in names is also the picture's index; both
            // lookups below depend on it.
            names.push_back(name);
        }
    }
    // With duplicate names the first one wins; -1 means no such picture.
    Integer GetIndexByName(const String& n) const override {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == n) return Integer(i);
        return -1;
    }
    // The cast keeps the comparison signed; -1 and indexes past the end give an empty name.
    String GetNameByIndex(Integer i) const override { return i >= 0 && i < Integer(names.size()) ? names[size_t(i)] : String(); }
    std::vector<String> names;
};

struct ButtonTest : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 300, 120);
        // The tests use these positions: 0 red, 1 lime, 2 blue, 3 yellow.
        list = new TNamedList(form.get(), {{u"rot", clRed}, {u"gruen", clLime}, {u"blau", clBlue}, {u"gelb", clYellow}});
        button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(20, 20, 120, 48);
        button->SetImages(list);
        button->SetImageIndex(0);
        form->Show();
    }
    // The colour at the middle of where the picture of an alignment lies (margins 4 all round).
    TColor Picture(TImageAlignment a) {
        button->SetImageAlignment(a);
        QImage img = Grab(button);
        // A 16 pixel picture has its middle 8 in from its edge: iaLeft gives x = 4 + 8 = 12,
        // iaRight x = 120 - 4 - 8 = 108, and y = 24 is half the height of 48.
        switch (a) {
        case iaLeft: return At(img, 4 + 8, 24);
        case iaRight: return At(img, 120 - 4 - 8, 24);
        case iaTop: return At(img, 60, 4 + 8);
        case iaBottom: return At(img, 60, 48 - 4 - 8);
        case iaCenter: return At(img, 60, 24);
        }
        return clNone;
    }
    std::unique_ptr<TForm> form;
    TNamedList* list = nullptr;
    TButton* button = nullptr;
};

TEST_F(ButtonTest, PictureFollowsAlignmentMarginsAndState) {
    button->ImageMargins().SetBounds(4, 4, 4, 4);
    for (TImageAlignment a : {iaLeft, iaRight, iaTop, iaBottom, iaCenter}) EXPECT_EQ(Picture(a), clRed) << a;
    button->SetCaption(u"Senden");
    SaveFormScreenshot(form.get(), u"button-picture-center");
    button->SetImageAlignment(iaLeft);
    SaveFormScreenshot(form.get(), u"button-picture-left");
    // Nothing of the picture lies outside its place: the far side shows the face.
    QImage img = Grab(button);
    // x = 108 is where iaRight would put the picture's middle.
    EXPECT_NE(At(img, 120 - 12, 24), clRed);

    button->SetHotImageIndex(1);
    button->SetPressedImageIndex(2);
    button->SetDisabledImageIndex(-1);
    button->MouseEnter();
    EXPECT_EQ(Picture(iaLeft), clLime);
    // The button is still hot here, so blue instead of lime shows that pressed takes precedence
    // over hot.
    static_cast<QPushButton*>(button->impl().widget)->setDown(true);
    EXPECT_EQ(Picture(iaLeft), clBlue);
    static_cast<QPushButton*>(button->impl().widget)->setDown(false);
    button->MouseLeave();
    EXPECT_EQ(Picture(iaLeft), clRed);

    // Disabled without a picture of its own: the normal one greyed; with one: that one.
    button->SetEnabled(false);
    TColor grey = Picture(iaLeft);
    EXPECT_NE(grey, clRed);
    // Equal channels mean a grey; plain red (255, 0, 0) would fail here.
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
    button->SetDisabledImageIndex(3);
    EXPECT_EQ(Picture(iaLeft), clYellow);
}

TEST_F(ButtonTest, NamesAndIndexesFollowEachOther) {
    button->SetImageName(u"blau");
    EXPECT_EQ(button->ImageIndex(), 2);
    button->SetHotImageIndex(1);
    EXPECT_EQ(button->HotImageName(), u"gruen");
    // This test sets no margins; x = 12 hits a 16 pixel wide picture for any left margin from 0 to
    // 12.
    EXPECT_EQ(Picture(iaLeft), clBlue);
    // An unknown name shows no picture: the button paints natively again.
    button->SetImageName(u"fehlt");
    EXPECT_EQ(button->ImageIndex(), -1);
    EXPECT_FALSE(button->PaintsItself());
    // A new list takes the pictures by the names kept.
    button->SetImageName(u"gelb");
    // "gelb" was index 3 in the old list and is 0 here; fuchsia occurs only in the new list, so
    // the pixel proves which one was used.
    auto* other = new TNamedList(form.get(), {{u"gelb", clFuchsia}});
    button->SetImages(other);
    EXPECT_EQ(button->ImageIndex(), 0);
    EXPECT_EQ(Picture(iaLeft), clFuchsia);
    // The list goes while the button still refers to it; the button has to drop the reference
    // itself.
    delete other;
    EXPECT_EQ(button->Images(), nullptr);
    EXPECT_FALSE(button->PaintsItself());
}

class TOwnerButton : public TButton {
public:
    explicit TOwnerButton(TComponent* owner) : TButton(owner) {
        SetOwnerDraw(true);
        SetMessageHandler(CN_DRAWITEM, [this](TMessage& m) {
            auto* dis = reinterpret_cast<TDrawItemStruct*>(m.LParam);
            states.push_back(dis->itemState);
            // Disabled is tested before selected, so a button that is both paints grey.
            TColor c = (dis->itemState & ODS_DISABLED) ? clGray : (dis->itemState & ODS_SELECTED) ? clBlue : clYellow;
            FillRect(dis->hDC, dis->rcItem, c);
            rect = dis->rcItem;
        });
    }
    std::vector<UINT> states;
    TRect rect;
};

TEST_F(ButtonTest, OwnerDrawnButtonPaintsThroughItsDrawItemHandler) {
    auto* b = new TOwnerButton(form.get());
    b->SetParent(form.get());
    b->SetBounds(160, 20, 90, 30);
    b->SetDefault(true);
    EXPECT_EQ(At(Grab(b), 45, 15), clYellow);
    EXPECT_EQ(b->rect, Rect(0, 0, 90, 30));
    // Stops the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(b->states.empty());
    EXPECT_TRUE(b->states.back() & ODS_DEFAULT);
    static_cast<QPushButton*>(b->impl().widget)->setDown(true);
    // (1, 1) here and (88, 28) below lie near opposite corners of the 90 x 30 button, so the fill
    // must reach the edges.
    EXPECT_EQ(At(Grab(b), 1, 1), clBlue);
    EXPECT_TRUE(b->states.back() & ODS_SELECTED);
    static_cast<QPushButton*>(b->impl().widget)->setDown(false);
    b->SetEnabled(false);
    EXPECT_EQ(At(Grab(b), 88, 28), clGray);
    EXPECT_TRUE(b->states.back() & ODS_DISABLED);
}

}  // namespace
