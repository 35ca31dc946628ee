// A dialog built as the program's plain windows are designed: caption lines, a content panel
// with a subtitle and rows of labels and edits, and the bottom button bar with its button row.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <memory>

template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name = {}) {
    auto* c = new T(owner);
    if (parent) c->SetParent(parent);
    if (!name.empty()) static_cast<TComponent*>(c)->SetName(name);
    return c;
}

struct TBeispielDialog {
    std::unique_ptr<TqkForm> f;
    TPanel *captions = nullptr, *caption = nullptr, *caption1 = nullptr;
    TLabel* lCaption1 = nullptr;
    TPanel *inhalt = nullptr, *untertitel = nullptr, *unten = nullptr, *schalter = nullptr;
    TqkBitBtn *ok = nullptr, *abbrechen = nullptr;
};

// zeilen rows of a label and an edit (two components each) beside about a dozen others.
inline TBeispielDialog BaueBeispielDialog(Integer zeilen) {
    TBeispielDialog d;
    d.f = std::make_unique<TqkForm>(nullptr);
    TqkForm* f = d.f.get();
    f->SetName(u"Beispiel");
    f->SetCaption(u"Einstellungen");
    f->SetBounds(50, 50, 460, 200 + 28 * zeilen);
    d.captions = Neu<TPanel>(f, f, u"panelCaptions");
    d.captions->SetAlign(alTop);
    d.captions->SetHeight(44);
    d.caption = Neu<TPanel>(f, d.captions, u"panelCaption");
    d.caption->SetAlign(alClient);
    d.caption1 = Neu<TPanel>(f, d.caption, u"panelCaption1");
    d.caption1->SetAlign(alClient);
    d.lCaption1 = Neu<TLabel>(f, d.caption1, u"lCaption1");
    d.lCaption1->SetCaption(u"QSO-Vorgaben");
    d.lCaption1->SetBounds(10, 8, 200, 20);
    d.unten = Neu<TPanel>(f, f, u"panelbuttonsKV4");
    d.unten->SetAlign(alBottom);
    d.unten->SetHeight(40);
    d.schalter = Neu<TPanel>(f, d.unten, u"panelSchalter");
    d.schalter->SetAlign(alRight);
    d.schalter->SetWidth(220);
    d.schalter->SetBevelOuter(bvNone);
    d.ok = Neu<TqkBitBtn>(f, d.schalter, u"btnOK");
    d.ok->SetCaption(u"OK");
    d.ok->SetDefault(true);
    d.ok->SetBounds(10, 4, 95, 28);
    d.abbrechen = Neu<TqkBitBtn>(f, d.schalter, u"btnAbbrechen");
    d.abbrechen->SetCaption(u"Abbrechen");
    d.abbrechen->SetBounds(115, 4, 95, 28);
    d.inhalt = Neu<TPanel>(f, f, u"panelAllgemein");
    d.inhalt->SetAlign(alClient);
    d.inhalt->SetBevelOuter(bvNone);
    d.untertitel = Neu<TPanel>(f, d.inhalt, u"panelCaption2");
    d.untertitel->SetTag(10004);
    d.untertitel->SetBounds(5, 4, 420, 24);
    d.untertitel->SetBevelOuter(bvNone);
    auto* ut = Neu<TLabel>(f, d.untertitel);
    ut->SetCaption(u"Rufzeichen und Rapporte");
    ut->SetBounds(0, 3, 200, 18);
    for (Integer i = 0; i < zeilen; ++i) {
        auto* l = Neu<TLabel>(f, d.inhalt);
        l->SetCaption(u"Feld " + IntToStr(i + 1) + u":");
        l->SetBounds(20, 40 + 28 * i, 110, 18);
        auto* e = Neu<TEdit>(f, d.inhalt);
        e->SetBounds(140, 36 + 28 * i, 260, 24);
        e->SetText(i % 2 ? u"DL1ABC" : u"59");
    }
    return d;
}
