// Moving through the data list's rows (first, last, page, line, column page), the list's keys, the
// vertical scroll bar and the bar kept in step, the panel geometry of each layout and the
// deferred repaint.
#include "ui/lists/dbliste.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/db/data_source.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste_intern.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

using kv::detail::Naechste;

namespace {
void Spur(const String& s, Integer art = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}
}  // namespace

// Rows of one page (seite) or one line of panels.
Integer TqkBrowDBListe::Zeilen(bool seite) const {
    if (!Grid) return 1;
    const Integer PW = std::max<Integer>(1, Grid->PanelWidth()), PH = std::max<Integer>(1, Grid->PanelHeight());
    const Integer spalten = Grid->ClientWidth() / PW, zeilen = Grid->ClientHeight() / PH;
    if (Grid->Orientation() == goVertical) return seite ? spalten * (zeilen - 1) : spalten;
    return seite ? zeilen : 1;
}

void TqkBrowDBListe::FirstPage() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->First();
}
void TqkBrowDBListe::LastPage() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->Last();
}
void TqkBrowDBListe::PageDown() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(std::max<Integer>(1, Zeilen(true)));
}
void TqkBrowDBListe::PageUp() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(-std::max<Integer>(1, Zeilen(true)));
}
void TqkBrowDBListe::LineDown() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(std::max<Integer>(1, Zeilen(false)));
}
void TqkBrowDBListe::LineUp() {
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(-std::max<Integer>(1, Zeilen(false)));
}

void TqkBrowDBListe::PageRight() {
    if (Owner->brLayout != ebrLayoutIcons && ListeNachRechts()) return;
    const Integer PH = Grid ? std::max<Integer>(1, Grid->PanelHeight()) : 1;
    const Integer n = Grid && Grid->Orientation() == goHorizontal ? std::max<Integer>(1, Grid->ClientHeight() / PH) : 1;
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(n);
}

void TqkBrowDBListe::PageLeft() {
    if (Owner->brLayout != ebrLayoutIcons && ListeNachLinks()) return;
    const Integer PH = Grid ? std::max<Integer>(1, Grid->PanelHeight()) : 1;
    const Integer n = Grid && Grid->Orientation() == goHorizontal ? std::max<Integer>(1, Grid->ClientHeight() / PH) : 1;
    if (TDataSet* ds = GetDataSet(); ds && ds->Active()) ds->MoveBy(-n);
}

bool TqkBrowDBListe::iProcessPostCommand(TShiftState BS, Word BK, bool Status) {
    (void)Status;
    if (!Owner->PBrowser || iniProcessPostCommand) return false;
    iniProcessPostCommand = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{iniProcessPostCommand};
    Spur(u"TqkBrowDBListeCtrl.iProcessPostCommand " + IntToStr(BK));
    // Enter and Insert give the list commands the lists' handlers test (3, 187).
    Owner->brLastComm = BS == 0 && BK == VK_RETURN ? 3 : BS == 0 && BK == VK_INSERT ? 187 : 0;
    auto loesche = [this] { Owner->internselect_LoescheAlleMarker(); };
    auto folge = [this](bool nurSpeicher) {
        if (Owner->internselect == eInternSelectIntern)
            Owner->AddSelectRow_Current(3);
        else if (!nurSpeicher && Owner->internselect == eInternSelectdbSelect)
            (void)Owner->GetCurrentDatRef();
    };
    const bool gridFokus = Grid && Grid->Focused();
    const bool suchFokus = Owner->eFooterSuchFeld && Owner->eFooterSuchFeld->Focused();
    bool handled = false, tabelle = false;
    const TShiftState st = BS & (ssShift | ssCtrl | ssAlt);
    if (st == 0) {
        tabelle = true;
        switch (BK) {
        case VK_RETURN:
            if (gridFokus && Owner->OnBrowEnter) {
                Owner->OnBrowEnter();
                handled = true;
            } else if (!suchFokus) {
                handled = Owner->ProcessPostCommand();
            } else if (Owner->OnBrowSuchfeldEnter) {
                Owner->OnBrowSuchfeldEnter();
                handled = true;
                tabelle = false;
            } else if (Owner->OnBrowEnter) {
                Owner->OnBrowEnter();
                handled = true;
            } else {
                handled = Owner->ProcessPostCommand();
            }
            break;
        case VK_PRIOR: loesche(); PageUp(); folge(false); handled = true; break;
        case VK_NEXT: loesche(); PageDown(); folge(false); handled = true; break;
        case VK_UP: loesche(); LineUp(); folge(false); handled = true; break;
        case VK_DOWN: loesche(); LineDown(); folge(false); handled = true; break;
        case VK_LEFT: loesche(); PageLeft(); folge(true); handled = true; break;
        case VK_RIGHT: loesche(); PageRight(); folge(true); handled = true; break;
        case VK_DELETE:
            if (gridFokus || suchFokus) {
                Owner->iLoeschen_Datensatz();
                handled = true;
            } else {
                handled = Owner->ProcessPostCommand();
                tabelle = false;
            }
            break;
        default: handled = Owner->ProcessPostCommand(); break;
        }
    } else if (st == ssCtrl) {
        tabelle = true;
        switch (BK) {
        case VK_PRIOR:
        case VK_HOME: loesche(); Owner->FirstPage(); handled = true; break;
        case VK_NEXT:
        case VK_END: loesche(); LastPage(); handled = true; break;
        case VK_LEFT: loesche(); PageLeft(); handled = true; break;
        case VK_RIGHT: loesche(); PageRight(); handled = true; break;
        default: handled = Owner->ProcessPostCommand(); break;
        }
    } else if (st == ssShift || (st & (ssShift | ssCtrl)) == (ssShift | ssCtrl)) {
        tabelle = true;
        auto bereich = [&](auto zug, Integer modus) {
            zug();
            Owner->AddSelectRow_Current(modus);
            Neuzeichnen();
            handled = true;
        };
        switch (BK) {
        case VK_PRIOR: bereich([this] { PageUp(); }, 2); break;
        case VK_NEXT: bereich([this] { PageDown(); }, 2); break;
        case VK_END: bereich([this] { LastPage(); }, 2); break;
        case VK_HOME: bereich([this] { Owner->FirstPage(); }, 2); break;
        case VK_LEFT: bereich([this] { PageLeft(); }, 3); break;
        case VK_UP: bereich([this] { LineUp(); }, 3); break;
        case VK_RIGHT: bereich([this] { PageRight(); }, 3); break;
        case VK_DOWN: bereich([this] { LineDown(); }, 3); break;
        default:
            Owner->ProcessPostCommand();
            handled = false;
            tabelle = false;
            break;
        }
    } else {
        handled = Owner->ProcessPostCommand();
    }
    if (handled && tabelle && Owner->eFooterSuchFeld && !Owner->eFooterSuchFeld->Text().empty()) {
        Owner->Suchfelddontchange = true;
        Owner->eFooterSuchFeld->SetText(u"");
        Owner->Suchfelddontchange = false;
    }
    if (!handled)
        if (auto* f = dynamic_cast<TCustomForm*>(Owner->Owner()); f && f->OnKeyDown) {
            Word k = BK;
            f->OnKeyDown(reinterpret_cast<TObject*>(this), k, BS);
            handled = k == 0;
        }
    return handled;
}

void TqkBrowDBListe::OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) {
    if (Owner->OnBrowScroll) Owner->OnBrowScroll();
    if (Sender != Owner->VertScrollBar || !Owner->VertScrollBar) return;
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active()) return;
    const Integer Max = Owner->VertScrollBar->Max();
    const Integer Position = Owner->VertScrollBar->Position();
    if (ScrollCode == scLineUp || ScrollCode == scLineDown) {
        ScrollCode == scLineUp ? LineUp() : LineDown();
        ScrollPos = Position;
        return;
    }
    if (Owner->brLayout == ebrLayoutIcons && (ScrollCode == scPageUp || ScrollCode == scPageDown) && Max > 0) {
        const Integer k = Naechste(static_cast<double>(FilterCount_) / Max);
        ds->MoveBy(ScrollCode == scPageUp ? -k : k);
        return;
    }
    if (ScrollCode == scEndScroll || FilterCount_ <= 0 || Max <= 0) return;
    const Integer aktpos = Naechste(static_cast<double>(ds->RecNo() - 1) * Max / FilterCount_);
    ds->DisableControls();
    Owner->sperrecalcfields = true;
    if (ScrollPos == 0) {
        ds->First();
    } else if (aktpos < 11 || ScrollPos > 4) {
        if (ScrollPos == Max)
            ds->Last();
        else if (aktpos < Max - 10 && ScrollPos > Max - 5)
            ds->Last();
        else if (aktpos != ScrollPos)
            ds->MoveBy(Naechste(static_cast<double>(ScrollPos - aktpos) * FilterCount_ / Max));
    } else {
        ds->First();
    }
    Owner->sperrecalcfields = false;
    ds->EnableControls();
}

void TqkBrowDBListe::DatenGeaendert() {
    if (statechangenichtbeachten || FilterCount_ <= 0 || !Owner->VertScrollBar) return;
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active()) return;
    const Integer Max = Owner->VertScrollBar->Max();
    Owner->VertScrollBar->SetPosition(Naechste(static_cast<double>(ds->RecNo() - 1) * Max / FilterCount_));
}

// ---------------------------------------------------------------------------------------------
// Panel geometry

namespace {
// The spacing level of the rows.
Integer Abstand(TqkBrow* b) {
    if (!oSetups) return 0;
    if (b->BrowHatEngeZeilen()) return oSetups->getLayout()->zeilenabstandAltUndLog;
    return kv::detail::DBListeWeiteZeilen(b) ? 1 : 0;
}
}  // namespace

void TqkBrowDBListe::Reinit_() {
    if (inreinit || !Grid) return;
    inreinit = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{inreinit};
    Spur(u"TqkBrowDBListeCtrl.Reinit_", 1);
    TqkForm* f = Owner->GetSkalForm();
    auto mult = [f](Integer x, enumFontFaktor e) { return f ? f->MultFontFaktor(x, e) : x; };
    const Integer s = Abstand(Owner);
    const enumbrLayoutInhalt l = Owner->brLayout;
    const bool liste = l == ebrLayoutListe1 || l == ebrLayoutListe2 || l == ebrLayoutListe3;
    Integer hoehe = AktListeItemHeight;
    if (l != ebrLayoutLang) Grid->SetOrientation(goVertical);
    switch (l) {
    case ebrLayoutKurz:
        AktListeItemWidth = mult(350, eFontFaktorWidth);
        hoehe = s == 0 ? 30 : s == 2 ? 50 : s == 3 ? 70 : 40;
        if (headpanelklein && DefaultrowheightUnskaliert > 0) hoehe = Naechste(LiRowheightfaktor * DefaultrowheightUnskaliert);
        break;
    case ebrLayoutIcons:
        AktListeItemWidth = 310;
        AktListeItemHeight = 220;
        break;
    case ebrLayoutListe1:
        AktListeItemWidth = mult(Owner->brLayoutListe1ItemWidth, eFontFaktorWidth);
        hoehe = Owner->brLayoutListe1ItemHeight;
        if (s == 0) {
            hoehe = Naechste(hoehe * 0.85);
            if (!Owner->BrowHatEngeZeilen()) hoehe = Naechste(hoehe * 0.75);
        }
        break;
    case ebrLayoutListe2:
        AktListeItemWidth = Owner->brLayoutListe2ItemWidth;
        hoehe = Owner->brLayoutListe2ItemHeight;
        if (s == 0) hoehe = Naechste(hoehe * 0.85);
        break;
    case ebrLayoutListe3:
        AktListeItemWidth = Owner->brLayoutListe3ItemWidth;
        hoehe = Owner->brLayoutListe3ItemHeight;
        if (s == 0) hoehe = Naechste(hoehe * 0.85);
        break;
    case ebrLayoutLang: break;
    }
    if (liste) {
        if (s == 2) hoehe = Naechste(hoehe * 1.2);
        if (s == 3) hoehe = Naechste(hoehe * 1.6);
        if (headpanelklein && DefaultrowheightUnskaliert > 0) {
            hoehe = DefaultrowheightUnskaliert;
            if (LiRowheightfaktor > 0) hoehe = Naechste(LiRowheightfaktor * DefaultrowheightUnskaliert);
        }
    }
    if (liste || l == ebrLayoutKurz) {
        if (RowheightScale > 0.1) hoehe = Naechste(hoehe * RowheightScale);
        AktListeItemHeight = mult(Owner->browmax ? 24 : hoehe, eFontFaktorHeight);
    }
    ResizeBrow();
    Owner->Realign();
    Spur(u"TqkBrowDBListeCtrl.Reinit_", 2);
}

void TqkBrowDBListe::ResizeBrow() {
    if (Owner->keinresize || !Grid) return;
    if (!inreinit) {
        Reinit_();
        return;
    }
    Spur(u"TqkBrowDBListeCtrl.ResizeBrow", 1);
    Integer A = Owner->Height();
    for (TControl* c : {static_cast<TControl*>(Owner->HeadPanel), static_cast<TControl*>(Owner->FooterPanel),
                        static_cast<TControl*>(Owner->DBListeHeaderPanel)})
        if (c && c->Visible()) A -= c->Height();
    std::array<Integer, 3> bp{};
    if (Owner->brLayout == ebrLayoutListe1) bp = Owner->brLayoutListe1Breakpoints;
    if (Owner->brLayout == ebrLayoutListe2) bp = Owner->brLayoutListe2Breakpoints;
    if (Owner->brLayout == ebrLayoutListe3) bp = Owner->brLayoutListe3Breakpoints;
    const Integer altZeilen = Grid->RowCount(), altHoehe = Grid->PanelHeight();
    if (AktListeItemWidth <= 0) {
        Grid->SetColCount(1);
        if (AktListeItemHeight > 0) {
            Integer b = Owner->Wert2ScreenX(AktListeItemHeight, false, eFontFaktorNo);
            const Integer breite = Owner->ClientWidth();
            if (breite < bp[2]) b = 3 * b + Naechste(0.7 * b);
            if (breite < bp[1]) b = 2 * b + Naechste(0.7 * b);
            if (breite < bp[0]) b = b + Naechste(0.7 * b);
            b = std::max<Integer>(1, b);
            Grid->SetRowCount(std::max<Integer>(1, A / b));
            Grid->SetPanelHeight(b);
            Grid->SetRowCount(std::max<Integer>(1, Grid->Height() / b));
            Grid->SetPanelWidth(std::max<Integer>(1, Grid->ClientWidth()));
            CellcountsInitialisiert = true;
        }
    } else {
        const Integer wpx = std::max<Integer>(1, Owner->Wert2ScreenX(AktListeItemWidth, false, eFontFaktorNo));
        const Integer hpx = std::max<Integer>(1, Owner->Wert2ScreenX(AktListeItemHeight, false, eFontFaktorNo));
        Grid->SetColCount(std::max<Integer>(1, Owner->Width() / wpx));
        Grid->SetRowCount(std::max<Integer>(1, A / hpx));
        Grid->SetPanelHeight(hpx);
        Grid->SetPanelWidth(wpx);
        CellcountsInitialisiert = true;
    }
    Spur(u"TqkBrowDBListeCtrl.ResizeBrow " + IntToStr(altZeilen) + u"/" + IntToStr(Grid->RowCount()) + u" " + IntToStr(altHoehe) + u"/" +
         IntToStr(Grid->PanelHeight()));
    Spur(u"TqkBrowDBListeCtrl.ResizeBrow", 2);
}

void TqkBrowDBListe::Neuzeichnen() {
    if (!Grid) return;
    Spur(u"TqkBrowDBListeCtrl.Neuzeichnen");
    Grid->SetWidth(Grid->Width() + 1);
    if (Grid->Parent()) Grid->Parent()->Realign();
    Grid->Invalidate();
}

void TqkBrowDBListe::Redraw(Byte wann) {
    if (!timerinvalidate) return;
    Spur(u"TqkBrowDBListeCtrl.Redraw " + IntToStr(wann));
    timerinvalidate->SetEnabled(false);
    if (wann == 0) {
        timerinvalidate->SetInterval(1);
        timerinvalidatetimer();
        return;
    }
    timerinvalidate->SetInterval(wann == 1 ? 10 : 200);
    timerinvalidate->SetEnabled(true);
}

void TqkBrowDBListe::timerinvalidatetimer() {
    if (!timerinvalidate || !Grid) return;
    Spur(u"TqkBrowDBListeCtrl.timerinvalidate", 1);
    timerinvalidate->SetEnabled(false);
    if (timerinvalidate->Interval() == 10) {
        timerinvalidate->SetInterval(200);
        Grid->Update();
        timerinvalidate->SetEnabled(true);
    } else {
        Grid->ignorieredrawindex = true;
        Grid->Refresh();
    }
    Spur(u"TqkBrowDBListeCtrl.timerinvalidate", 2);
}
