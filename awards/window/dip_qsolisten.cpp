// The six QSO lists of an opened evaluation: opening and leaving, controllers, titles, counts,
// marks, cell colours, sort keys and column widths, the page change, the button rows, export,
// print and the change of a listed QSO.
#include "awards/window/dip_qsolisten.h"

#include "awards/tables/dip_druck_dialog.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/diplom_fkt.h"
#include "awards/window/dip_auswahllauf.h"
#include "awards/window/filter_dip_form.h"
#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "entry/window/modul_le.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "log/list/qso_liste.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "core/settings/setups.h"
#include "platform/vcl/richedit.h"
#include "storage/project/project_records.h"
#include "tables/projects/project.h"
#include "tables/projects/row_text.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/browser/qkbrow_ausgabe.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_popups.h"
#include "ui/menus/fortschritt.h"
#include "ui/lists/brow_marken.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr Integer kListe = 40;

// Indexed by list number, like the three arrays below. The parts are built into the names of
// controls and popups, for example btnLog + Auswahl + LoeschenKv4, and are therefore not
// translated, while the titles go through Uebersetze.
const char16_t* const kKurz[kDipListen] = {u"Gesamt", u"Vorauswahl", u"Auswahl", u"Eingereicht", u"Bestaetigt", u"Gesperrt"};
const char16_t* const kTitel[kDipListen] = {u"alle Einträge", u"Vorauswahl", u"Auswahl", u"eingereichte QSOs",
                                            u"bestätigte QSOs", u"gesperrte oder abgelehnte QSOs"};
constexpr enumShowLogWas kShow[kDipListen] = {eShowFiGesamt, eShowFiVorauswahl, eShowFiAuswahl,
                                              eShowFiEingereicht, eShowFiBestaetigt, eShowFiGesperrt};
constexpr enumExportWas kExport[kDipListen] = {eExportWasGesamt, eExportWasVorauswahl, eExportWasAuswahl,
                                               eExportWasEingereicht, eExportWasBestaetigt, eExportWasGesperrt};

bool Klassisch() { return LayoutObjekt().Farbschema() == eFarbschemaKV2; }

// The list a move popup entry leads to, and the entries of each source list.
struct TZiel {
    Integer liste;
    const char16_t* caption;
};
// Covers the lists 0 to 3 and has no range check, so callers have to stay at kDipEingereicht or
// below. A QSO moves one stage on (preselection, selection, submitted, confirmed) or to the
// blocked list; from the whole log it can be copied into each of the five.
const std::vector<TZiel>& Ziele(Integer von) {
    static const std::vector<TZiel> z[4] = {
        {{kDipVorauswahl, u"Vorauswahl"}, {kDipAuswahl, u"Auswahl"}, {kDipEingereicht, u"Eingereicht"},
         {kDipBestaetigt, u"Bestätigt"}, {kDipGesperrt, u"Gesperrt/abgelehnt"}},
        {{kDipAuswahl, u"Auswahl"}, {kDipGesperrt, u"Gesperrt/abgelehnt"}},
        {{kDipEingereicht, u"Eingereicht"}, {kDipGesperrt, u"Gesperrt/abgelehnt"}},
        {{kDipBestaetigt, u"Bestätigt"}, {kDipGesperrt, u"Gesperrt/abgelehnt"}},
    };
    return z[von];
}

}  // namespace

// Has no range check: liste must be 0 to kDipListen - 1.
enumLbWas DipListenArt(Integer liste) {
    static constexpr enumLbWas arten[kDipListen] = {eLbFiGesamt, eLbFiVorauswahl, eLbFiAuswahl,
                                                     eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    return arten[liste];
}

// The whole log has no counter in the evaluation record and yields -1; ZeigeAnzahl gets its number
// elsewhere.
Integer DipListenZaehler(const TdbProject& a, Integer liste) {
    switch (liste) {
    case kDipVorauswahl: return a.VorauswahlAnzahl();
    case kDipAuswahl: return a.AuswahlAnzahl();
    case kDipEingereicht: return a.EingereichtAnzahl();
    case kDipBestaetigt: return a.BestaetigtAnzahl();
    case kDipGesperrt: return a.GesperrtAnzahl();
    default: return -1;
    }
}

namespace {
void SetzeZaehler(TdbProject& a, Integer liste, Integer n) {
    switch (liste) {
    case kDipVorauswahl: a.setVorauswahlAnzahl(n); break;
    case kDipAuswahl: a.setAuswahlAnzahl(n); break;
    case kDipEingereicht: a.setEingereichtAnzahl(n); break;
    case kDipBestaetigt: a.setBestaetigtAnzahl(n); break;
    case kDipGesperrt: a.setGesperrtAnzahl(n); break;
    default: break;
    }
}
// SortList2Key takes a true result as a changed width and then saves the record. j counts columns
// from 1; the whole log stores its widths another way and yields false here.
bool SetzeSpalte(TdbProject& a, Integer liste, Integer j, Integer w) {
    switch (liste) {
    case kDipVorauswahl: return a.setVorauswahlSpalte_(j, w);
    case kDipAuswahl: return a.setAuswahlSpalte(j, w);
    case kDipEingereicht: return a.setEingereichtSpalte(j, w);
    case kDipBestaetigt: return a.setBestaetigtSpalte(j, w);
    case kDipGesperrt: return a.setGesperrtSpalte(j, w);
    default: return false;
    }
}
}  // namespace

// The browser events are hooked up before there are controllers; those come with the first
// OeffneAuswertung, so the handlers test for them. Lauf is made last, and the button handlers
// reach it through the member when clicked.
TDipQSOListen::TDipQSOListen(TFilterDipForm& f) : f_(f) {
    for (Integer i = 0; i < kDipListen; ++i) Verbinde(i);
    BaueKnoepfe();
    // The lists' tabs (shown in the classic look) tell an empty list by its button-face colour.
    if (f_.pcLogs_) {
        f_.pcLogs_->SetOwnerDraw(true);
        f_.pcLogs_->OnDrawTab = [this](TPageControl* c, Integer i, const TRect& r, bool aktiv) { ZeichneReiter(c, i, r, aktiv); };
    }
    // The stop button stands in the start button's place while an evaluation opens.
    if (TqkBitBtn* start = f_.btnLogCheckStartKv4; start && start->Parent()) {
        Stopp = Neu<TqkBitBtn>(&f_, start->Parent(), u"btnLogCheckStopKv4");
        Stopp->SetqkKind(bkGAmpelrot);
        Stopp->SetCaption(Uebersetze(u"Stop"));
        Stopp->SetVisible(false);
        Stopp->OnClick = [this](TObject*) { ZeigeStart(true); };
    }
    Lauf = std::make_unique<TDipAuswahlLauf>(f_, *this);
}

TDipQSOListen::~TDipQSOListen() {
    // The run holds a reference to this object and goes first.
    Lauf.reset();
    // The controllers unbind their lists before the lists go with the form's controls; the
    // lists' events that reach this object go with them.
    for (Integer i = 0; i < kDipListen; ++i) {
        // The form's plain pointer is cleared before the controller behind it is freed.
        f_.QSOBrowCtrl[i] = nullptr;
        ctrl_[i].reset();
        if (TqkBrow* b = Brow(i)) {
            // Only the grid that ZeichneZellen hooked is unhooked; its handler captures this
            // object.
            if (TDBGrid* g = b->DatenGrid(); g && g == gitter_[i]) g->OnDrawColumnCell = nullptr;
            if (auto* dl = dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get())) dl->OnZeilenFarbe = nullptr;
            b->OnBuildRow = nullptr;
            b->OnSetHeaderFooter = nullptr;
            b->OnInitSortList = nullptr;
            b->OnSortList2Key = nullptr;
            b->OnBrowColWidths = nullptr;
            b->OnSuchFeld2KeyStr = nullptr;
            b->OnBrowDoppelKlick = nullptr;
            b->OnBrowEnter = nullptr;
            b->OnProcessPostCommand = nullptr;
            b->OnBefore_Loesch = nullptr;
            b->OnCalcFields = nullptr;
        }
    }
}

TqkBrow* TDipQSOListen::Brow(Integer liste) const { return f_.Logs[liste].brow; }

Integer TDipQSOListen::Markiert() { return f_.dbSelect ? f_.dbSelect->Zaehle(String(), u"*") : 0; }

void TDipQSOListen::ZeigeMarkiert() {
    const String n = IntToStr(Markiert());
    for (TLabel* l : f_.lMarkiert)
        if (l) l->SetCaption(n);
}

// The whole log's number comes from the project record of the logbook behind the evaluation, found
// by RefLBProject, and is 0 if that is missing. The other five come from counters in the
// evaluation record, so SetzeZaehler has to run before this.
void TDipQSOListen::ZeigeAnzahl(Integer liste) {
    if (!Anzahl[liste] || !f_.dbAuswertungEig) return;
    if (liste == kDipGesamt) {
        TdbProject lb(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        Anzahl[liste]->SetCaption(lb.FindeNr(f_.dbAuswertungEig->RefLBProject()) ? IntToStr(lb.ZuvuzevAnzahl()) : String(u"0"));
        return;
    }
    Anzahl[liste]->SetCaption(IntToStr(DipListenZaehler(*f_.dbAuswertungEig, liste)));
}

// ---------------------------------------------------------------- list events

void TDipQSOListen::Verbinde(Integer i) {
    // The handlers capture the list number instead of the controller, since a controller is
    // created later than the hook-up and may be missing. Until then they return neutral values:
    // width 0, an empty search key, sort key 1.
    TqkBrow* b = Brow(i);
    if (!b) return;
    b->freeohnespalten = true;
    b->OnBuildRow = [this, i](RowRec& rr) {
        if (ctrl_[i]) ctrl_[i]->DoBrowBuildRow(rr);
    };
    b->OnSetHeaderFooter = [this, i] {
        if (ctrl_[i]) ctrl_[i]->DoBrowSetHeaderFooter();
    };
    b->OnInitSortList = [this, i] {
        if (!ctrl_[i]) return;
        ctrl_[i]->DoBrowInitSortList();
        ctrl_[i]->DoBrowSetHeaderFooter();
    };
    b->OnSortList2Key = [this, i](Integer k, TKeyStr& l, TKeyStr& h) { return SortList2Key(i, k, l, h); };
    b->OnBrowColWidths = [this, i](Integer k) -> Integer { return ctrl_[i] ? ctrl_[i]->DoBrowColWidths(k, f_.formskaliert) : 0; };
    b->OnSuchFeld2KeyStr = [this, i]() -> TKeyStr { return ctrl_[i] ? ctrl_[i]->DoBrowSuchFeld2KeyStr() : TKeyStr{}; };
    b->OnBrowDoppelKlick = [this, i] {
        if (Brow(i)->iAktueller()) MarkiereQSO(i);
    };
    b->OnBrowEnter = [this, i] { AendereListenQSO(i); };
    b->OnProcessPostCommand = [this, i] {
        // 187: the Insert key.
        if (Brow(i)->GetLastCommand() != 187) return false;
        MarkiereQSO(i);
        return true;
    };
    // The browser itself deletes nothing; the five lists delete through their own step.
    b->OnBefore_Loesch = [this, i] {
        if (i != kDipGesamt) LoescheListenQSOs(i);
        return false;
    };
    b->OnCalcFields = [this, i](TDataSet* ds) { BerechneMarkierung(i, ds); };
}

// Runs for a row of the list's data set: after the controller's own fields, the mark field gets +
// if the row's record number is in the mark table, otherwise an empty text, which removes an
// earlier mark. The grid handler in ZeichneZellen reads this + again.
void TDipQSOListen::BerechneMarkierung(Integer i, TFDQuery* ds) {
    if (ctrl_[i]) ctrl_[i]->DoBrowCalcFields(ds);
    if (!ds || !f_.dbSelect) return;
    TField* marke = ds->FindField(u"calcfieldunsichtbar");
    TField* id = ds->FindField(u"hrowID");
    if (!marke || !id) return;
    String wert;
    // The count is asked first, so that without marks no search per row is made.
    if (Markiert() > 0 && f_.dbSelect->FindeRef(id->AsInteger())) wert = u"+";
    marke->SetAsString(wert);
}

namespace {

// The letters are the first ones of the list names, and the colours match those of the log
// picture. clNone means no list, and the grid's cell handler then leaves the cell as drawn.
TColor DipZeilenFarbe(Char liste) {
    switch (liste) {
    case u'V': return clYellow;
    case u'A': return clBlue;
    case u'E': return clRed;
    case u'B': return clGreen;
    case u'G': return clGray;
    default: return clNone;
    }
}

}  // namespace

// Called at each opening, after reinit. The row colour handler is simply replaced, but the grid's
// draw handler is chained onto the one before it.
void TDipQSOListen::ZeichneZellen(Integer i) {
    TqkBrow* b = Brow(i);
    // The list layouts: a marked row is drawn marked; the whole log colours its rows' text by the
    // list holding the QSO, read from the row's "_" field as the grid does (the data set stands
    // on the painted row).
    if (auto* dl = b ? dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get()) : nullptr)
        dl->OnZeilenFarbe = [this, i, b](Integer aref, TColor& schrift, bool& markiert) {
            markiert = f_.dbSelect && f_.dbSelect->FindeRef(aref);
            if (markiert || i != kDipGesamt) return;
            if (TDataSet* ds = b->GetDataSet())
                if (TField* l = ds->FindField(u"_")) {
                    const String z = Trim(l->AsString());
                    if (!z.empty()) schrift = DipZeilenFarbe(z[0]);
                }
        };
    TDBGrid* g = b ? b->DatenGrid() : nullptr;
    // A grid already hooked is skipped: hooking it again would chain the handler onto its earlier
    // copy and paint the cell twice. A new grid gets its own hook.
    if (!g || gitter_[i] == g) return;
    gitter_[i] = g;
    // Marked rows are drawn selected; the whole log colours its rows' text by the list holding
    // the QSO (V, A, E, B, G), after the grid's own drawing.
    TDrawColumnCellEvent alt = g->OnDrawColumnCell;
    g->OnDrawColumnCell = [this, i, b, g, alt](TObject* s, const TRect& r, Integer dc, TColumn* col, TGridDrawState st) {
        if (alt) alt(s, r, dc, col, st);
        TDataSet* ds = b->GetDataSet();
        if (!ds || !col) return;
        TField* marke = ds->FindField(u"calcfieldunsichtbar");
        const bool markiert = marke && marke->AsString() == u"+";
        TColor text = clNone;
        if (!markiert && i == kDipGesamt)
            if (TField* l = ds->FindField(u"_")) {
                const String z = Trim(l->AsString());
                text = DipZeilenFarbe(z.empty() ? u' ' : z[0]);
            }
        if (!markiert && text == clNone) return;
        TCanvas& c = g->Canvas();
        c.Brush().SetColor(markiert ? clHighlight : clWindow);
        c.FillRect(r);
        c.Font().SetColor(markiert ? clHighlightText : text);
        if (TField* f = col->Field()) {
            // The background was filled above; a clear brush keeps the text from painting over it,
            // and the solid style is put back because the canvas is the grid's.
            c.Brush().SetStyle(bsClear);
            // Centres the text in height: in a row of 20 pixels a text of 14 starts 3 below the
            // top, and a text taller than the row starts at the top.
            c.TextRect(r, r.Left + 2, r.Top + std::max<Integer>(0, (r.Height() - c.TextHeight(u"Wg")) / 2), f->DisplayText());
            c.Brush().SetStyle(bsSolid);
        }
    };
}

TColor TDipQSOListen::ReiterFarbe(Integer liste, bool aktiv) const {
    if (aktiv) return Setups().getLayout()->EingCaptionPanelColor_gc;
    // The whole log always counts as holding QSOs.
    if (liste == kDipGesamt) return clWhite;
    TdbQSO* q = liste > 0 && liste < kDipListen ? f_.dbQSO[liste] : nullptr;
    return q && q->getAnzQSO() > 0 ? clWhite : clBtnFace;
}

void TDipQSOListen::ZeichneReiter(TPageControl* c, Integer tab, const TRect& r, bool aktiv) {
    // The tab index counts the visible tabs.
    Integer n = -1, liste = -1;
    // Hidden pages are skipped before the count is raised. With page 1 hidden, tab 1 belongs to
    // page 2: page 0 counts as 0, page 1 is passed over, page 2 counts as 1.
    for (Integer i = 0; i < c->PageCount(); ++i)
        if (c->Pages(i)->TabVisible() && ++n == tab) {
            liste = i;
            break;
        }
    if (liste < 0) return;
    TCanvas& cv = c->Canvas();
    cv.Brush().SetColor(ReiterFarbe(liste, aktiv));
    cv.FillRect(r);
    const String t = c->Pages(liste)->Caption();
    cv.Brush().SetStyle(bsClear);
    cv.TextOut(r.Left + (r.Width() - cv.TextWidth(t)) / 2, r.Top + (r.Height() - cv.TextHeight(t)) / 2, t);
    cv.Brush().SetStyle(bsSolid);
}

// Besides translating the sort column into a key, this saves changed column widths as a side
// effect. The answer is 1 while the list has no controller.
Integer TDipQSOListen::SortList2Key(Integer i, Integer k, TKeyStr& l, TKeyStr& h) {
    if (!ctrl_[i]) return 1;
    Integer key = ctrl_[i]->DoBrowSortList2Key(k, l, h);
    // The date order of an evaluation's list is its own key.
    if (key == eKDatum) key = eKLog2;
    TqkBrow* b = Brow(i);
    // While a zoom adjustment is pending the widths are not saved; the key is still returned.
    if (f_.Form_anpassungnachzoomvorgemerkt || !f_.dbAuswertungEig) return key;
    // The column widths, stored only when one changed.
    bool anders = false;
    const Integer fest = b->GridFixedCols();
    // Fixed columns are left out. With 1 fixed column of 10, n is 9 and j = 1 reads grid column 1.
    const Integer n = b->GridColCount() - fest;
    // ll is a local copy: for the whole log the widths are edited in it and have to go back
    // through setLL, while the other lists set theirs directly in the record.
    TLZuvuzev ll = f_.dbAuswertungEig->getLL_();
    auto* breiten = reinterpret_cast<Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_);
    // At most 52 widths are stored; further columns are ignored.
    for (Integer j = 1; j <= n && j <= 52; ++j) {
        const Integer w = b->GridColWidths(fest + j - 1, true, f_.formskaliert);
        if (i == kDipGesamt) {
            std::int16_t alt = 0;
            // Width j is a 16-bit number at byte 2 * (j - 1), so column 3 starts at byte 4; memcpy
            // reads it whatever its alignment.
            std::memcpy(&alt, breiten + 2 * (j - 1), 2);
            if (alt != w) {
                const std::int16_t v = static_cast<std::int16_t>(w);
                std::memcpy(breiten + 2 * (j - 1), &v, 2);
                anders = true;
            }
        } else if (SetzeSpalte(*f_.dbAuswertungEig, i, j, w)) {
            anders = true;
        }
    }
    if (i == kDipGesamt && anders) f_.dbAuswertungEig->setLL(ll);
    if (anders) f_.dbAuswertungEig->Change(eDBChangeStd, u"TFilterDipForm.BrowSortList2Key");
    return key;
}

// ---------------------------------------------------------------- button rows

void TDipQSOListen::BaueKnoepfe() {
    // The rows differ by list: deleting is offered in all but the whole log, the history from the
    // submitted list on, and copying or moving up to the submitted list. Popups and menu items are
    // created with the form as owner, which frees them.
    for (Integer i = 0; i < kDipListen; ++i) {
        TFilterDipForm::TListenSeite& s = f_.Logs[i];
        const String k = kKurz[i];
        Popup[i] = new TPopupMenu(&f_);
        Popup[i]->SetName(u"PopupLog" + k);
        s.popup = Popup[i];
        auto* e = Neu<TLabel>(&f_, s.status, u"lLog" + k + u"EintraegeText");
        e->SetCaption(Uebersetze(u"Einträge:"));
        e->SetBounds(200, 2, 80, 16);
        Anzahl[i] = Neu<TLabel>(&f_, s.status, u"lLog" + k + u"EintraegeKv4");
        Anzahl[i]->SetBounds(284, 2, 80, 16);
        Anzahl[i]->SetCaption(u"0");

        f_.Knopf(s, (u"btnLog" + k + u"AendernKv4").c_str(), Uebersetze(u"Ändern"), Popup[i], [this, i] { AendereListenQSO(i); });
        if (i != kDipGesamt)
            f_.Knopf(s, (u"btnLog" + k + u"LoeschenKv4").c_str(), Uebersetze(u"Löschen"), Popup[i],
                     [this, i] { f_.MitSperre(f_.Logs[i], [this, i] { LoescheListenQSOs(i); }); });
        if (i >= kDipEingereicht)
            f_.Knopf(s, (u"btnLog" + k + u"DatumKv4").c_str(), Uebersetze(u"History"), Popup[i],
                     [this, i] { f_.MitSperre(f_.Logs[i], [this, i] { ZeigeListenDaten(i); }); });
        f_.Menue(Popup[i], Uebersetze(u"Markieren"), [this, i] {
            if (Brow(i)->iAktueller()) MarkiereQSO(i);
        });
        f_.Knopf(s, (u"btnLog" + k + u"AuswahlKv4").c_str(), Uebersetze(u"Auswählen"), Popup[i], [this, i] { Lauf->ZeigeAuswahlPanel(i); });
        if (i <= kDipEingereicht) {
            const String titel = Uebersetze(i == kDipGesamt ? u"Kopieren in" : u"Verschieben in");
            PopupKopieren[i] = new TPopupMenu(&f_);
            PopupKopieren[i]->SetName(u"popupLog" + k + u"Kopieren");
            auto* kopf = new TMenuItem(&f_);
            kopf->SetCaption(titel + (i == kDipEingereicht ? u"" : u":"));
            kopf->SetEnabled(false);
            PopupKopieren[i]->Items().Add(kopf);
            auto* strich = new TMenuItem(&f_);
            strich->SetCaption(u"-");
            PopupKopieren[i]->Items().Add(strich);
            auto* unter = new TMenuItem(&f_);
            unter->SetCaption(titel);
            Popup[i]->Items().Add(unter);
            // Each target is entered twice, in the button's popup and in the submenu of the list's
            // popup, because a menu item can have one parent only. Both items run the same move.
            for (const TZiel& z : Ziele(i)) {
                const Integer nach = z.liste;
                auto tun = [this, i, nach] { VerschiebeQSOs(i, nach, true); };
                for (TMenuItem* eltern : {&PopupKopieren[i]->Items(), unter}) {
                    auto* m = new TMenuItem(&f_);
                    m->SetCaption(Uebersetze(z.caption));
                    m->OnClick = [tun](TObject*) { tun(); };
                    eltern->Add(m);
                }
            }
            // Gets no popup of the list (nullptr), as the submenu above already offers the same
            // moves there.
            Kopieren[i] = f_.Knopf(s, (u"btnLog" + k + u"KopierenKv4").c_str(), titel, nullptr, [this, i] {
                Lauf->VerbergePanels();
                TqkBitBtn* b = Kopieren[i];
                // Popup takes screen coordinates, so the button's right edge is converted first;
                // for the whole log the point lies 20 pixels higher.
                const TPoint p = b->ClientToScreen(TPoint(b->Width(), i == kDipGesamt ? -20 : 0));
                PopupKopieren[i]->Popup(p.X, p.Y);
            });
        }
        f_.Knopf(s, (u"btnLog" + k + u"SucheKv4").c_str(), Uebersetze(u"&Suche"), Popup[i], [this, i] {
            f_.MitSperre(f_.Logs[i], [this, i] {
                Lauf->VerbergePanels();
                if (ctrl_[i]) ctrl_[i]->Suche();
            });
        });
        f_.Knopf(s, (u"btnLog" + k + u"DruckKv4").c_str(), Uebersetze(u"Drucken"), Popup[i], [this, i] { DruckeLogListe(i); });
        f_.Knopf(s, (u"btnLog" + k + u"ExportKv4").c_str(), Uebersetze(u"Export"), Popup[i], [this, i] { ExportiereListe(i); });
        f_.Knopf(s, (u"btnLog" + k + u"SetupKv4").c_str(), Uebersetze(u"Spalten"), Popup[i], [this, i] {
            f_.MitSperre(f_.Logs[i], [this, i] {
                Lauf->VerbergePanels();
                if (ctrl_[i]) ctrl_[i]->Setup();
            });
        });
        // The button reads "ZF" in the classic look, the menu item always "Zusammenfassung".
        auto zf = [this, i] { f_.MitSperre(f_.Logs[i], [this] { ZeigeZusammenfassung(); }); };
        ZF[i] = f_.Knopf(s, (u"btnLog" + k + u"ZFKv4").c_str(), Uebersetze(KV7Fkt(eKV7FktAllg) ? u"Zusammenfassung" : u"ZF"),
                         nullptr, zf);
        // OeffneAuswertung finds this item again by its translated caption to enable or disable
        // it, so both places have to use the same text.
        f_.Menue(Popup[i], Uebersetze(u"Zusammenfassung"), zf);
        Ende[i] = f_.Knopf(s, (u"btnLog" + k + u"EndeKv4").c_str(), Uebersetze(u"Schließen"), Popup[i],
                           [this] { btnLogGesamtEndeKv3Click(); }, true);
        s.ende = Ende[i];
        // The popups are drawn in the program's look.
        PopupImProgrammstil(Popup[i], [this] { return f_.GetSkalForm(); });
        if (i <= kDipEingereicht) PopupImProgrammstil(PopupKopieren[i], [this] { return f_.GetSkalForm(); });
    }
}

// Edits the dates of the current QSO, held in the fields 70, 71 and 72 of the list's record. 70
// belongs to the submitted, confirmed and blocked lists, 71 to the confirmed and 72 to the blocked
// one; lists before the submitted one are turned away.
void TDipQSOListen::ZeigeListenDaten(Integer i) {
    // The dates each list offers: the submitted one everywhere, then its own.
    const bool b = i == kDipBestaetigt, g = i == kDipGesperrt;
    if (i < kDipEingereicht) return;
    Lauf->VerbergePanels();
    TqkBrow* br = Brow(i);
    TdbQSO* q = f_.dbQSO[i];
    // reloadRef puts the table on the row shown as current, so that the fields read and written
    // below are those of that QSO.
    if (!br || !q || !br->iAktueller() || !q->reloadRef(br->GetCurrentDatRef())) return;
    String e70 = Copy(q->LbGet(70), 1, 255), b71 = b ? Copy(q->LbGet(71), 1, 255) : String(),
           g72 = g ? Copy(q->LbGet(72), 1, 255) : String();
    if (!DiplomFkt().GetDatumKomplett(e70, b71, g72, true, b, g)) return;
    q->LbSet(70, e70);
    // A date the list does not offer was passed as an empty text and must not be written, or it
    // would wipe the stored field.
    if (b) q->LbSet(71, b71);
    if (g) q->LbSet(72, g72);
    if (!q->Change(eDBChangeStd)) {
        Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
        return;
    }
    br->RefreshBrow(true);
}

// Builds the summary into a hidden rich text box, saves it as DipZF.rtf in the temporary directory
// and hands that file to ZeigeCheckergebnis.
void TDipQSOListen::ZeigeZusammenfassung() {
    Lauf->VerbergePanels();
    if (!f_.dbAuswertungEig) return;
    if (!DipZusammenfassungRolle().Registriert()) {
        // Says that the summaries are not part of the program.
        DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*f_.dbAuswertungEig, f_.dbQSO, nullptr, nullptr, nullptr,
                                                                      nullptr, true, false, nullptr);
        return;
    }
    TWinControl* eltern = f_.pFormFilter_->Parent() ? f_.pFormFilter_->Parent() : static_cast<TWinControl*>(&f_);
    bool ok = false;
    try {
        auto box = std::make_unique<TRichEdit>(f_.pFormFilter_);
        box->SetParent(f_.pFormFilter_);
        box->SetWidth(eltern->Width());
        box->SetPlainText(false);
        box->SetVisible(false);
        {
            // The inner block ends the progress window before the result is shown.
            TFortschrittWinCtrl fw;
            fw.Init(eltern, String(), Uebersetze(u"Zusammenfassung"), 0, false, false, false);
            fw.Execute();
            // With the marks of the list on show, without the stored conditions.
            ok = DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*f_.dbAuswertungEig, f_.dbQSO, f_.dbCallCB.get(),
                                                                               f_.dbCallNotiz.get(), box.get(), &fw, true, false,
                                                                               f_.dbSelect.get());
        }
        if (ok) {
            const String datei = IncludeTrailingPathDelimiter(Setups().getDirs()->DirTemp) + u"DipZF.rtf";
            if (FileExists(datei)) DeleteFile(datei);
            box->Lines().SaveToFile(datei);
            DiplomFkt().ZeigeCheckergebnis(datei);
        }
    } catch (const Exception&) {
        // An exception, also one from saving or showing the file, is logged and ends in the error
        // message below.
        ProtokolliereAusnahme(u"TFilterDipForm.btnLogGesamtZFKv3Click");
        ok = false;
    }
    if (Lauf->progress) Lauf->progress->SetPosition(0);
    if (!ok) Messages().qkFehler(Uebersetze(u"Die Zusammenfassung konnte nicht erstellt werden."));
}

// ---------------------------------------------------------------- opening and leaving

void TDipQSOListen::ZeigeStart(bool start) {
    // Swaps the two buttons; nothing happens if the wanted one is already shown alone.
    TqkBitBtn* s = f_.btnLogCheckStartKv4;
    if (!s || !Stopp) return;
    // The one shown comes in just before the other in the row, which then goes.
    TqkBitBtn* an = start ? s : Stopp;
    TqkBitBtn* aus = start ? Stopp : s;
    if (an->Visible() && !aus->Visible()) return;
    an->SetAlign(aus->Align());
    an->SetBounds(aus->Left() - 1, aus->Top(), aus->Width(), aus->Height());
    an->SetVisible(true);
    aus->SetVisible(false);
    // Lets the swap be painted at once. Other waiting messages run here as well, so a click
    // handler may run before the caller goes on.
    Application->ProcessMessages();
}

// Opens the evaluation of the current row in three stages: checks that can still turn back, then
// the new tables with controllers and titles for the six lists, then counts and the switch of
// pages. offen_ is set once the lists are bound, and btnLogGesamtEndeKv3Click does not close the
// lists without it.
void TDipQSOListen::OeffneAuswertung() {
    TqkBrow* ab = f_.Auswertungen.brow;
    if (!ab || !ab->iAktueller() || !f_.dbAuswertungEig) return;
    const Integer ref = ab->GetCurrentDatRef();
    // The filter is looked up first: a missing one leaves the window as it was.
    {
        // A record of its own, so that the shared dbAuswertungEig stays on the old evaluation if
        // the filter is missing.
        TdbProject probe(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        if (!probe.reloadRef(ref)) return;
        if (probe.RefFilterOrig() > 0) {
            TdbDipFilter filter(eDipFilter, eTreiberSQLite);
            if (!filter.FindeEigDipNr(probe.FilterEig(), probe.RefFilterOrig())) {
                Messages().qkFehler(Uebersetze(u"Filter nicht vorhanden!"));
                return;
            }
        }
    }
    if (f_.InFilter) {
        Messages().qkFehler(Uebersetze(u"Zuvuzevauswahl noch aktiv. Beenden Sie erst den Auswahlvorgang."));
        return;
    }
    if (!f_.dbAuswertungEig->reloadRef(ref)) return;
    TdbProject& a = *f_.dbAuswertungEig;
    if (f_.Auswertungen.ende) f_.Auswertungen.ende->SetEnabled(false);
    // Marks left from an earlier list would point at other QSOs in the new tables.
    f_.dbSelect->LeereTabelle(false);
    // The controllers are pointed at the new tables before the lists show again.
    for (Integer i = 0; i < kDipListen; ++i)
        if (ctrl_[i]) ctrl_[i]->brow->dbFeld = nullptr;
    f_.OeffneQSOTabellen(true);
    // While the lists are bound the stop button stands there; the summaries need a filter.
    ZeigeStart(false);
    const bool mitFilter = a.RefFilterOrig() != 0;
    for (Integer i = 0; i < kDipListen; ++i) {
        if (ZF[i]) ZF[i]->SetEnabled(mitFilter);
        if (TMenuItem* m = f_.MenueEintrag(Popup[i], Uebersetze(u"Zusammenfassung"))) m->SetEnabled(mitFilter);
    }
    ZeigeStart(true);
    const bool klassisch = Klassisch();
    for (Integer i = 0; i < kDipListen; ++i) {
        TqkBrow* b = Brow(i);
        TdbQSO* q = f_.dbQSO[i];
        // Controllers are created at the first opening and kept; later openings only give them the
        // new table through reinit.
        if (!ctrl_[i]) {
            // The browser's lock is remembered and put back on both ways out; for the whole log
            // the controller is created with data access locked.
            const bool gesperrt = b->Datenzugriff_gesperrt;
            if (i == kDipGesamt) b->Datenzugriff_gesperrt = true;
            try {
                ctrl_[i] = std::make_unique<TDatenQSOBrowCtrl>(kListe, b, false, &a, q, f_.GetSkalForm(), DipListenArt(i));
                ctrl_[i]->Aufraeumenohnespalten = true;
            } catch (...) {
                b->Datenzugriff_gesperrt = gesperrt;
                throw;
            }
            b->Datenzugriff_gesperrt = gesperrt;
            f_.QSOBrowCtrl[i] = ctrl_[i].get();
        }
        b->dbFeld = q;
        b->GridSetPopupMenue(Popup[i]);
        String caption, anzahl;
        ctrl_[i]->reinit(kListe, caption, anzahl, DipListenArt(i), kShow[i], true, false, &a, q, true, 0, String(), String());
        ZeichneZellen(i);
        // The five other lists stay locked until their page is first shown, when ListeGewechselt
        // unlocks and refreshes them.
        if (i != kDipGesamt) b->Datenzugriff_gesperrt = true;
        const String rest = Uebersetze(kTitel[i]) + u"     ( " + Uebersetze(u"Auswertung") + u" : " + a.Name() + u" )";
        String vor = ctrl_[i]->GetCaption(kShow[i], &a);
        if (i == kDipGesamt) vor = klassisch ? vor + u"  -  " : String();
        f_.Logs[i].caption->SetCaption(vor + rest);
        if (!klassisch && !KV7Fkt(eKV7FktAllg))
            LayoutObjekt().ErstelleTitelGradientenKv5(&f_, f_.Logs[i].oben, false, false, false, false, false);
    }
    // Counts: the lists' rows; the evaluation record keeps them until the lists are left.
    for (Integer i = kDipVorauswahl; i < kDipListen; ++i) SetzeZaehler(a, i, f_.dbQSO[i]->Zaehle(String(), u"*"));
    for (Integer i = 0; i < kDipListen; ++i) ZeigeAnzahl(i);
    ZeigeMarkiert();
    if (ctrl_[kDipGesamt]) ctrl_[kDipGesamt]->UpdateBrow();
    if (f_.Auswertungen.ende) f_.Auswertungen.ende->SetEnabled(true);
    offen_ = true;
    f_.VerbergeDipAuswertung();
    f_.setVisibleP(f_.lDipAuswertungText, false, f_.tabweitere);
    f_.setVisibleP(f_.panelTabsLogs, !klassisch, f_.tabweitere);
    f_.pcLogs_->SetActivePage(f_.Logs[kDipGesamt].sheet);
    f_.setVisibleP(f_.pcLogs_, true, f_.tablogs);
    Lauf->NachOeffnen();
    f_.LayoutTabsLogs();
    f_.pFormFilterResize();
    Application->ProcessMessages();
    // Empties the marks, refreshes the page now active and hides the panels, so the start panel
    // has to come after it.
    ListeGewechselt();
    Lauf->ZeigeStartPanel();
}

// Leaves the lists and returns to the evaluations. The record with its counters and widths is
// saved first, then the pages are hidden and the summary is made behind a progress window.
void TDipQSOListen::btnLogGesamtEndeKv3Click() {
    if (f_.InFilter) {
        Messages().qkFehler(Uebersetze(u"Zuvuzevauswahl noch aktiv. Beenden Sie erst den Auswahlvorgang."));
        return;
    }
    if (!offen_ || !f_.dbAuswertungEig) return;
    Lauf->VerbergePanels();
    f_.dbSelect->LeereTabelle(false);
    f_.dbAuswertungEig->Change(eDBChangeStd, u"TFilterDipForm.btnLogGesamtEndeKv3Click");
    f_.setVisibleP(f_.pcLogs_, false, f_.tablogs);
    f_.setVisibleP(f_.panelTabsLogs, false, f_.tabweitere);
    // Cleared before the summary is made, so that a second click on the close button meanwhile has
    // no effect.
    offen_ = false;
    {
        TFortschrittWinCtrl fw;
        fw.Init(f_.pFormFilter_->Parent() ? static_cast<TComponent*>(f_.pFormFilter_->Parent()) : &f_, String(),
                Uebersetze(u"Zusammenfassung"), 0, false, false, false);
        fw.Execute();
        // Needs a filter and the registered module; no text box is passed here, so there is no
        // text to display.
        if (f_.dbAuswertungEig->RefFilterOrig() != 0 && DipZusammenfassungRolle().Registriert()) {
            try {
                DipZusammenfassungRolle()().ErstelleAuswertungZusammenfassung(*f_.dbAuswertungEig, f_.dbQSO, f_.dbCallCB.get(),
                                                                              f_.dbCallNotiz.get(), nullptr, &fw, false, false,
                                                                              f_.dbSelect.get());
            } catch (const Exception&) {
                // A failed summary is logged without a message, and the return to the evaluations
                // goes on.
                ProtokolliereAusnahme(u"TFilterDipForm.btnLogGesamtEndeKv3Click");
            }
        }
    }
    f_.Auswertungen.brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
    f_.ZeigeDipAuswertung();
    f_.pFormFilterResize();
}

// Runs when another page is shown and also directly from OeffneAuswertung. Marks belong to one
// list, so a change of page discards them.
void TDipQSOListen::ListeGewechselt() {
    for (TFilterDipForm::TListenSeite& s : f_.Logs)
        if (s.buttons) s.buttons->Realign();
    f_.LayoutTabsLogs();
    if (f_.dbSelect) f_.dbSelect->LeereTabelle(false);
    ZeigeMarkiert();
    // No active page (-1) is treated as the whole log; the clamp also keeps the index inside the
    // arrays.
    const Integer i = std::clamp<Integer>(f_.pcLogs_->ActivePageIndex(), 0, kDipListen - 1);
    if (!Klassisch()) {
        // The new layout's title takes the caption of the list shown.
        (void)i;
    }
    TqkBrow* b = Brow(i);
    // A list still locked since the opening is read now for the first time: the lock goes first,
    // then the controller and the browser refresh. A list already unlocked is merely repainted.
    if (b && ctrl_[i] && b->Datenzugriff_gesperrt) {
        b->Datenzugriff_gesperrt = false;
        ctrl_[i]->UpdateBrow();
        b->RefreshBrow(true);
    } else if (b && ctrl_[i]) {
        b->UpdateBrowserScreen();
    }
    // Lauf is made at the end of the constructor and freed first in the destructor, so it can be
    // missing here.
    if (Lauf) Lauf->VerbergePanels();
}


// ---------------------------------------------------------------- marks, change, export, print

void TDipQSOListen::MarkiereQSO(Integer i) {
    TqkBrow* b = Brow(i);
    TdbQSO* q = f_.dbQSO[i];
    if (!b || !q || !f_.dbSelect) return;
    const Integer ref = b->GetCurrentDatRef();
    // The table is put on the row first, because the browser's mark object is given the table, not
    // the number.
    if (ref <= 0 || !q->reloadRef(ref)) return;
    // If the browser has a mark object, that one does the work. Otherwise the mark is toggled
    // here: FindeRef leaves the table on the found entry, which Loesche removes, or a new entry is
    // added.
    if (TqkBrowMarken* m = BrowMarken(b)) {
        m->AddSelectRow_dbSelect(f_.dbSelect.get(), q, 1, true);
    } else if (f_.dbSelect->FindeRef(ref)) {
        f_.dbSelect->Loesche();
    } else {
        f_.dbSelect->Clear();
        f_.dbSelect->SetRef(ref);
        f_.dbSelect->Add(eDBAddFast);
    }
    ZeigeMarkiert();
    b->UpdateBrowserScreen();
}

// The edit takes place on the QSO of the whole log, found by its main key; afterwards the list's
// own record is brought into line with it. The whole log skips the copying, as it was edited
// itself.
void TDipQSOListen::AendereListenQSO(Integer i) {
    TFilterDipForm::TListenSeite& s = f_.Logs[i];
    f_.MitSperre(s, [this, i] {
        Lauf->VerbergePanels();
        TqkBrow* b = Brow(i);
        TdbQSO* q = f_.dbQSO[i];
        TdbQSO* ges = f_.dbQSO[kDipGesamt];
        if (!b || !q || !ges || !b->iAktueller()) return;
        if (!q->reloadRef(b->GetCurrentDatRef())) return;
        const String key = q->getHauptKeyStr();
        if (!ges->FindWithHauptKeyStr(key)) return;
        // Remembered before the copy below, which replaces the record's fields.
        const String d70 = q->LbGet(70), d71 = q->LbGet(71), d72 = q->LbGet(72);
        if (!oKVModulLEFkt) {
            ZeigeModulFehlt(u"QSO-Eingabe");
            return;
        }
        if (!KVModulLEFkt().ZeigeKlein(&f_, -1, key, eShowFiGesamt, f_.dbAuswertungEig.get(), false)) return;
        Application->ProcessMessages();
        // Both tables are searched again, since the entry window and the messages just processed
        // may have moved them or removed the QSO.
        if (i != kDipGesamt && q->FindWithHauptKeyStr(key) && ges->FindWithHauptKeyStr(key)) {
            // The list QSO takes the changed QSO and keeps its three list dates.
            q->CopyFrom(ges, eDBcopyPrim, false, String(), true);
            q->LbSet(70, d70);
            q->LbSet(71, d71);
            q->LbSet(72, d72);
            q->Change(eDBChangeFast);
            b->SetAndUpdateBrowser(q->getWorkRefNr(), eBrowRefExakt, true, String());
        }
        Brow(kDipGesamt)->RefreshBrow(true);
    });
}

void TDipQSOListen::ListeAusgeben(Integer i, bool exportieren) {
    if (exportieren)
        ExportiereListe(i);
    else
        DruckeLogListe(i);
}

// Exports the list in its current sort order. Without marks the browser is passed along, so the
// list's view counts; with marks the user chooses between the marked QSOs and the whole table.
void TDipQSOListen::ExportiereListe(Integer i) {
    f_.MitSperre(f_.Logs[i], [this, i] {
        Lauf->VerbergePanels();
        TqkBrow* b = Brow(i);
        if (!ProgrammFkt().Dienste().LogExportInitDirekt || !f_.dbAuswertungEig) {
            ZeigeModulFehlt(u"Export");
            return;
        }
        std::unique_ptr<TLogExportFkt> ex = ProgrammFkt().Dienste().LogExportInitDirekt(f_.dbAuswertungEig.get());
        if (!ex) {
            ZeigeModulFehlt(u"Export");
            return;
        }
        ex->onFortschritt = [this](enumExportFortschritt m, Integer a, Integer g, const String& z, bool& abbruch) {
            f_.ZeigeExportFortschritt(Integer(m), a, g, z, abbruch);
        };
        f_.InExport = true;
        // A request to stop from an earlier export must not end this one.
        f_.Exportabbruchangefordert = false;
        const Integer key = static_cast<Integer>(b->GetCurrentKeyNr());
        bool eqsl = false;
        try {
            if (Markiert() == 0) {
                ex->Execute(kExport[i], key, nullptr, eExternNichts, eqsl, b, false, nullptr, AnsiString(), false);
            } else if (Messages().qkJaNeinFrage(Uebersetze(u"Export"), String(),
                                                Uebersetze(u"Nur markierte Datensätze exportieren?"), true)) {
                ex->Execute(kExport[i], key, f_.dbSelect.get(), eExternNichts, eqsl, b, false, nullptr, AnsiString(), false);
            } else {
                // The whole list table: neither the marks nor the list's view.
                ex->Execute(kExport[i], key, nullptr, eExternNichts, eqsl, nullptr, false, nullptr, AnsiString(), false);
            }
        } catch (const Exception&) {
            // The exception stops here, so that InExport is cleared below; left set, the window
            // would still count as exporting.
            ProtokolliereAusnahme(u"TFilterDipForm.ExportiereListe");
        }
        f_.InExport = false;
        b->UpdateBrowserScreen();
        ZeigeMarkiert();
    });
}

namespace {

// The rows of an evaluation's list for its print: the list table in the list's current order.
class TDipDruckZeilen final : public IDiplomDruckZeilen {
public:
    // Opens a table object of its own on the list, so the print's walk does not move the table
    // object that the window works with. The browser gives the sort order, the mark table the
    // marks; the latter may be null.
    TDipDruckZeilen(TdbProject& a, enumLbWas art, TqkBrow& b, TdbSelect* marken)
        : a_(a), art_(art), b_(b), marken_(marken), q_(&a.QSOSicht(), art, eDBFlushNein, eTreiberSQLite) {}
    bool Erste() override { return q_.Erste(static_cast<Integer>(b_.GetCurrentKeyNr()), eDBLimitAll, String()); }
    bool Naechste() override { return q_.Naechste(false, true); }
    String Zeile() override {
        return QSOZeilenText(a_, q_, art_, true, String(), false, nullptr, nullptr, ebrLayoutLang, b_.GetCurrentKeyNr());
    }
    // The count comes first: without marks the search is skipped.
    bool Markiert() override { return marken_ && AnzahlMarkiert() > 0 && marken_->FindeRef(q_.getWorkRefNr()); }
    // Field 1 holds the date as text in the order year, month, day; blanks around it are cut off
    // before the conversion.
    Integer Datum() override { return Dates().DateStringToDate(Trim(q_.LbGet(1)), u"yyyy-mm-dd"); }
    Integer AnzahlMarkiert() override { return marken_ ? marken_->Zaehle(String(), u"*") : 0; }
    Integer Anzahl() override { return q_.Zaehle(String(), u"*"); }

private:
    TdbProject& a_;
    enumLbWas art_;
    TqkBrow& b_;
    TdbSelect* marken_;
    TdbQSO q_;
};

}  // namespace

// The browser supplies the columns and TDipDruckZeilen the rows. Both objects live on the stack
// for the length of the DruckeListe call, and the list is redrawn afterwards.
void TDipQSOListen::DruckeLogListe(Integer i) {
    f_.MitSperre(f_.Logs[i], [this, i] {
        Lauf->VerbergePanels();
        TqkBrow* b = Brow(i);
        if (!b || !f_.dbAuswertungEig || !f_.dbQSO[i]) return;
        TComponent* owner = f_.pFormFilter_->Parent() ? static_cast<TComponent*>(f_.pFormFilter_->Parent()) : &f_;
        TqkBrowListenausgabe spalten(*b);
        TDipDruckZeilen zeilen(*f_.dbAuswertungEig, DipListenArt(i), *b, f_.dbSelect.get());
        DiplomFkt().DruckeListe(owner, &spalten, &zeilen, DipListenArt(i), f_.dbAuswertungEig.get());
        b->UpdateBrowserScreen();
    });
}
