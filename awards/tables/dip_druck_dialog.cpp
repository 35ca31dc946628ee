/*
 * Prints the QSO lists of an award evaluation and shows the dialog that sets the print up. Execute
 * loads the project's stored choices into a record and the form shows them; the print button reads
 * them back and calls the controller, which runs the print while the dialog stays open. The print
 * reports its progress to the form, and the form answers through the abbruch reference. Messages
 * are handled during these reports, so a click on Stop sets a flag that ends the print. Execute
 * stores the choices in the project after the dialog closes with mrOk.
 */
#include "awards/tables/dip_druck_dialog.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/print_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/liste_druck.h"
#include "ui/menus/listen_quelle.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr Integer kBreite = 600;
// Upper limit for printed columns; further grid columns are left out.
constexpr Integer kMaxSpalten = 52;

// A day number of 0 or less stands for no date and gives empty text.
String DatumText(Integer tag) { return tag > 0 ? String(Dates().DateToDateString(tag, u"yyyy-mm-dd")) : String(); }

// The form becomes the owner and frees the control; p is only the parent it is shown in.
template <class T>
T* Neu(TqkForm* f, TWinControl* p, const char16_t* name) {
    auto* c = new T(f);
    c->TComponent::SetName(name);
    c->SetParent(p);
    return c;
}

TLabel* Beschriftung(TqkForm* f, const char16_t* name, const String& t, Integer x, Integer y, Integer w, bool fett = false) {
    auto* l = Neu<TLabel>(f, f, name);
    l->SetBounds(x, y, w, 18);
    l->SetCaption(t);
    if (fett) l->Font().SetStyle(fsBold);
    return l;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The print

std::vector<String> TDiplomDruckFkt::KopfZeilen(const TDiplomDruckCtrlRec& R) {
    // Each empty field drops its whole line, label included, so the heading has no gaps.
    std::vector<String> z;
    if (!Trim(R.eDName_s).empty()) z.push_back(Uebersetze(u"Diplomname:") + u" " + Trim(R.eDName_s));
    if (!Trim(R.eDMName_s).empty()) z.push_back(Uebersetze(u"Diplommanager Name,Call:") + u" " + Trim(R.eDMName_s));
    if (!Trim(R.eDMStrasse_s).empty()) z.push_back(Uebersetze(u"Straße:") + u" " + Trim(R.eDMStrasse_s));
    if (!Trim(R.eDMOrt_s).empty()) z.push_back(Uebersetze(u"Land,PLZ,Ort:") + u" " + Trim(R.eDMOrt_s));
    if (oSetups) {
        const String call = Trim(Setups().GetGlobCall(false, false, nullptr));
        // The operator's personal data from the program settings.
        const auto& e = *Setups().getEigDaten();
        const String name = Trim(Trim(e.VVName) + u" " + Trim(e.VNName));
        // The outer Trim removes the two separating blanks when either the call or the name is
        // missing.
        if (!call.empty() || !name.empty()) z.push_back(Trim(call + u"  " + name));
        if (!Trim(e.VStrasse).empty()) z.push_back(Trim(e.VStrasse));
        if (!Trim(e.VOrt).empty()) z.push_back(Trim(e.VOrt));
    }
    if (R.cGCR_b) z.push_back(Uebersetze(u"GCR-Liste"));
    return z;
}

// Prints the rows in one pass and returns true only if at least one row was printed and nobody
// stopped the job. A run in which the filter drops every row still produces the heading but
// returns false.
bool TDiplomDruckFkt::Drucke(IqkBrowListenausgabe& spalten, IDiplomDruckZeilen& zeilen, TdbProject& auswertung,
                             const TDiplomDruckCtrlRec& R, enumLbWas, const PFortschrittDiplomDruck& OnFortschritt) {
    bool abbruch = false;
    // abbruch goes to the listener by reference, so any report can stop the print. Without a
    // listener it stays false.
    auto melde = [&](enumDiplomDruckFortschritt m, Integer a, Integer g, const String& z) {
        if (OnFortschritt) OnFortschritt(m, a, g, z, abbruch);
    };
    const Integer gesamt = zeilen.Anzahl();
    melde(eDiplomDruckFStart, 0, gesamt, String());
    // A limit of 0 means open on that side, which is also how the filter is switched off when no
    // range is chosen.
    const Integer von = R.rBereich_b ? Dates().DateStringToDate(Trim(R.dVon_s), u"yyyy-mm-dd") : 0;
    const Integer bis = R.rBereich_b ? Dates().DateStringToDate(Trim(R.dBis_s), u"yyyy-mm-dd") : 0;
    TPrintSS& ps = PrintSS();
    Integer gedruckt = 0;
    try {
        ps.setFontParam(String(), R.cklein_b ? 8 : ps.DruckFSize, ps.DruckFStyle, ps.DruckFColor);
        ps.BegindocPrim(Uebersetze(u"Druck der QSO-Listen") + u" " + auswertung.Name());
        const Integer zh = static_cast<Integer>(std::trunc(ps.getZeilenhoehe(1.1)));
        const Integer dpi = std::max<Integer>(ps.getAktPrinterLogpixelsX(), 100);
        const Integer n = std::min(spalten.GridColCount(), kMaxSpalten);
        // One element more than kMaxSpalten, because the columns are counted from 1 here while the
        // grid counts from 0.
        std::array<Integer, kMaxSpalten + 1> breite{};
        bool breit = false;
        for (Integer c = 1; c <= n; ++c) {
            // Scales the grid width to the printer: a width of 96 at 600 dpi gives 96 * 600 /
            // 105.6 = 545.45, cut to 545. A result of 0 hides the column from the heading, the
            // rows and the line length.
            breite[size_t(c)] = static_cast<Integer>(std::trunc(spalten.GridColWidths(c - 1, false, false) * dpi / (96 * 1.1)));
            if (breite[size_t(c)] > 0) breit = true;
        }
        // If no column has a usable width, each gets 200, since otherwise nothing but the heading
        // texts would be printed.
        if (!breit)
            for (Integer c = 1; c <= n; ++c) breite[size_t(c)] = 200;
        // The text may run 8 past its column. As columns are set 10 apart, 2 stay free before the
        // next one: with width 100 the box ends at x + 108 and the next column starts at x + 110.
        auto zelle = [&](Integer x, Integer c, const String& t) {
            if (!t.empty()) ps.textrectxpix(Rect(x, 0, x + breite[size_t(c)] + 8, zh), x, 0, t);
        };
        // Right end of the ruled lines. Widths of 100, 0 and 50 give 110 + 60 = 170, as the hidden
        // column takes no room.
        const Integer rechts = [&] {
            Integer x = 0;
            for (Integer c = 1; c <= n; ++c)
                if (breite[size_t(c)] > 0) x += breite[size_t(c)] + 10;
            return x;
        }();
        // Draws along the bottom of the current line, so it has to run before newln moves on.
        auto linie = [&] {
            if (R.cLinien_b) ps.linepix(0, ps.getAktYPix() + zh - 1, rechts, ps.getAktYPix() + zh - 1);
        };
        // Writes the page heading, for the first page and again for each new one. In a range open
        // on one side, the missing date stays blank.
        auto kopf = [&] {
            ps.setlnParam(0, zh);
            ps.printPageNumber(true);
            ps.textoutxpixln(0, Uebersetze(u"Diplomauswertung") + u" " + auswertung.Name());
            for (const String& z : KopfZeilen(R)) ps.textoutxpixln(0, z);
            if (R.rBereich_b && (von > 0 || bis > 0))
                ps.textoutxpixln(0, Uebersetze(u"von QSO-Datum") + u" " + DatumText(von) + u"  " + Uebersetze(u"bis QSO-Datum") +
                                        u" " + DatumText(bis));
            ps.textoutxpixln(0, u"  ");
            Integer x = 0;
            for (Integer c = 1; c <= n; ++c) {
                // The same test and the same step of 10 stand in the row loop below; they must
                // stay alike or the captions no longer sit above their columns.
                if (breite[size_t(c)] <= 0) continue;
                zelle(x, c, spalten.GridColCaption(c - 1));
                x += breite[size_t(c)] + 10;
            }
            linie();
            ps.newln();
        };
        kopf();
        Integer k = 0;
        // After a stop the source is still advanced once before the loop ends, but that row is not
        // printed.
        for (bool ok = zeilen.Erste(); ok && !abbruch; ok = zeilen.Naechste()) {
            // Counts the skipped rows too, so the progress is measured against all rows and not
            // against the printed ones.
            ++k;
            bool drucken = true;
            if (R.rMarkiert_b) drucken = zeilen.Markiert();
            if (R.rBereich_b) {
                // Both limits are inclusive. With von at 100 and bis at 200, days 100 and 200 are
                // printed, 99 and 201 are not.
                const Integer d = zeilen.Datum();
                if (von > 0 && d < von) drucken = false;
                if (bis > 0 && d > bis) drucken = false;
            }
            if (drucken) {
                // When a new page was begun, the heading has to come before the row.
                if (ps.TestNeueSeite(2, true)) kopf();
                // felder is read up to index n - 1, so ZeilenFelder must deliver at least n
                // fields.
                const std::vector<String> felder = kv::detail::ZeilenFelder(zeilen.Zeile(), n);
                Integer x = 0;
                for (Integer c = 1; c <= n; ++c) {
                    if (breite[size_t(c)] <= 0) continue;
                    zelle(x, c, felder[size_t(c - 1)]);
                    x += breite[size_t(c)] + 10;
                }
                linie();
                ps.newln();
                ++gedruckt;
            }
            // Reported for rows the filter dropped as well, so that Stop also works during a long
            // stretch without printed rows.
            melde(eDiplomDruckFProgress1, k, gesamt,
                  Uebersetze(u"wird gedruckt...") + u" " + IntToStr(k) + u" / " + IntToStr(gesamt));
        }
        if (abbruch) {
            // Reported before the job is dropped, so the user sees the message in red.
            melde(eDiplomDruckFProgress2, k, gesamt, Uebersetze(u"Druck abgebrochen"));
            Printer().Abort();
        } else {
            ps.Enddoc();
        }
    } catch (const Exception&) {
        // The job is given up, so that the printer is free for the next print.
        ProtokolliereAusnahme(u"TDiplomDruckFkt.Drucke");
        // The error may have come before the job was started, hence the test. Setting gedruckt to
        // 0 makes the result false even if rows had already gone out.
        if (ps.IsPrinting()) Printer().Abort();
        gedruckt = 0;
    }
    // Reached after a finished, a stopped and a failed print alike; the form relies on it to
    // enable its print button again.
    melde(eDiplomDruckFEnde, gedruckt, gesamt, String());
    return gedruckt > 0 && !abbruch;
}

// ------------------------------------------------------------------------------------------------
// The controller

void TDiplomDruckCtrl::init(TComponent* AOwner, IqkBrowListenausgabe* s, IDiplomDruckZeilen* z, enumLbWas was,
                            TdbProject* a) {
    // Only the pointers are kept and nothing here frees them, so the objects must outlive the use
    // of the controller.
    aowner = AOwner;
    spalten = s;
    zeilen = z;
    eLbWas = was;
    dbAuswertung = a;
}

void TDiplomDruckCtrl::InitDatenRec(TDiplomDruckCtrlRec& R) {
    // Without a project the record stays empty, and the form then falls back to all QSOs.
    R = {};
    if (!dbAuswertung) return;
    TdbProject& a = *dbAuswertung;
    R.eDName_s = a.DName();
    R.eDMName_s = a.DMName();
    R.eDMStrasse_s = a.DMStrasse();
    R.eDMOrt_s = a.DMOrt();
    R.cLinien_b = a.DLinien();
    R.cklein_b = a.DSchriftart();
    R.cGCR_b = a.DGCR();
    // The stored range is 1 for marked, 2 for dates; 0 and values above 2 mean all.
    R.ralle_b = a.DBereich() == 0 || a.DBereich() > 2;
    R.rMarkiert_b = a.DBereich() == 1;
    R.rBereich_b = a.DBereich() == 2;
    R.dVon_s = DatumText(a.DBereichVon());
    R.dBis_s = DatumText(a.DBereichBis());
    // Without marked QSOs the range of the marked ones offers nothing: all QSOs.
    if (!zeilen || zeilen->AnzahlMarkiert() == 0) {
        if (R.rMarkiert_b) R.ralle_b = true;
        R.rMarkiert_b = false;
    }
}

void TDiplomDruckCtrl::SpeichereDatenRec(const TDiplomDruckCtrlRec& R) {
    if (!dbAuswertung) return;
    TdbProject& a = *dbAuswertung;
    a.setDName(R.eDName_s);
    a.setDMName(R.eDMName_s);
    a.setDMStrasse(R.eDMStrasse_s);
    a.setDMOrt(R.eDMOrt_s);
    a.setDLinien(R.cLinien_b);
    a.setDSchriftart(R.cklein_b);
    a.setDGCR(R.cGCR_b);
    // Reverse of the mapping in InitDatenRec. ralle_b is not consulted, as all is what remains: a
    // stored 5 comes back as 0.
    a.setDBereich(R.rBereich_b ? 2 : R.rMarkiert_b ? 1 : 0);
    // An empty date keeps the stored one.
    if (!Trim(R.dVon_s).empty()) a.setDBereichVon(Dates().DateStringToDate(Trim(R.dVon_s), u"yyyy-mm-dd"));
    if (!Trim(R.dBis_s).empty()) a.setDBereichBis(Dates().DateStringToDate(Trim(R.dBis_s), u"yyyy-mm-dd"));
    // Comes after the setters so that one change covers all the values.
    a.Change(eDBChangeStd, u"TDiplomDruckCtrl.SpeichereDatenRec");
}

// The print itself runs inside the modal call, started by the form's button. True means the dialog
// ended with mrOk and the choices were handed to the project, not that paper came out.
bool TDiplomDruckCtrl::Execute() {
    NurUIThread("TDiplomDruckCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomDruckForm>(aowner, this);
        Form = f.get();
        TDiplomDruckCtrlRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        // The cast gives null if the owner is not a window control.
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            SpeichereDatenRec(R);
            ok = true;
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomDruckCtrl.Execute");
        ok = false;
    }
    Form = nullptr;
    return ok;
}

bool TDiplomDruckCtrl::Drucke(const TDiplomDruckCtrlRec& R) {
    if (!spalten || !zeilen || !dbAuswertung) return false;
    // Set for the whole run, so that ImDruck is already true before the printer job exists. It is
    // what turns the close button into a stop button.
    InDruck = true;
    bool ok = false;
    try {
        ok = TDiplomDruckFkt::Drucke(*spalten, *zeilen, *dbAuswertung, R, eLbWas, OnFortschritt);
    } catch (...) {
        // Reset here as well, otherwise the dialog would go on believing that a print is running
        // and refuse to close.
        InDruck = false;
        throw;
    }
    InDruck = false;
    return ok;
}

// Also true for a job that was started elsewhere through the shared print service. oPrintSS is
// tested first so that PrintSS() is only called when the service exists.
bool TDiplomDruckCtrl::ImDruck() { return InDruck || (oPrintSS && PrintSS().IsPrinting()); }

// ------------------------------------------------------------------------------------------------
// The form

TDiplomDruckForm::TDiplomDruckForm(TComponent* owner, TDiplomDruckCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    // Builds all controls in code at fixed, unscaled coordinates. Scaling and layout come last
    // because they have to find every control in place.
    SetName(u"DiplomDruckForm");
    SetCaption(Uebersetze(u"Listendruck"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(kBreite, 610);
    lCaption1 = Beschriftung(this, u"lCaption1", Uebersetze(u"Druck der QSO-Listen"), 16, 10, kBreite - 32);
    lCaption1->Font().SetHeight(-19);
    Label4 = Beschriftung(this, u"Label4",
                  Uebersetze(u"Die Listen werden in der am Bildschirm eingestellten Sortierung und Spaltenanzahl sowie "
                             u"Spaltenbreite gedruckt."),
                  16, 40, kBreite - 32);
    Label4->SetWordWrap(true);
    Label4->SetAutoSize(false);
    Label4->SetHeight(36);
    lCaption2 = Beschriftung(this, u"lCaption2", Uebersetze(u"Druckbereich"), 16, 84, 300, true);
    // All three have the form as parent, which makes them one group where checking one clears the
    // others.
    auto radio = [this](const char16_t* name, const char16_t* t, Integer y) {
        auto* r = Neu<TRadioButton>(this, this, name);
        r->SetCaption(Uebersetze(t));
        r->SetBounds(24, y, 260, 22);
        r->OnClick = [this](TObject*) { rBereichClick(); };
        return r;
    };
    ralle = radio(u"ralle", u"alle QSO", 108);
    rMarkiert = radio(u"rMarkiert", u"alle markierten QSOs", 132);
    rBereich = radio(u"rBereich", u"Bereich ...", 156);
    TqkEdit* hilfe = nullptr;
    // Returns the date field and hands its label out through l, because rBereichClick switches
    // both together.
    auto datum = [this, &hilfe](const char16_t* lname, const char16_t* name, const char16_t* t, Integer y, TLabel*& l) {
        l = Beschriftung(this, lname, Uebersetze(t), 44, y + 3, 160);
        auto* d = Neu<TqkDatum>(this, this, name);
        d->SetBounds(220, y, 150, 24);
        (void)hilfe;
        return d;
    };
    dvon = datum(u"lVon", u"dvon", u"von QSO-Datum", 182, lVon);
    dbis = datum(u"lbis", u"dbis", u"bis QSO-Datum", 210, lbis);
    Label1 = Beschriftung(this, u"Label1", Uebersetze(u"Druckoptionen"), 16, 246, 300, true);
    auto box = [this](const char16_t* name, const char16_t* t, Integer y) {
        auto* c = Neu<TCheckBox>(this, this, name);
        c->SetCaption(Uebersetze(t));
        c->SetBounds(24, y, 260, 22);
        return c;
    };
    cLinien = box(u"cLinien", u"Linien drucken", 270);
    cKlein = box(u"cKlein", u"kleine Schriftart", 294);
    cGCR = box(u"cGCR", u"GCR-Liste", 318);
    Label2 = Beschriftung(this, u"Label2", Uebersetze(u"Daten zum Diplom"), 16, 352, 300, true);
    auto edit = [this](const char16_t* lname, const char16_t* name, const char16_t* t, Integer y) {
        Beschriftung(this, lname, Uebersetze(t), 24, y + 3, 190);
        auto* e = Neu<TqkEdit>(this, this, name);
        e->SetBounds(220, y, kBreite - 240, 24);
        return e;
    };
    eDName = edit(u"lDName", u"eDName", u"Diplomname:", 376);
    eDMName = edit(u"lDMName", u"eDMName", u"Diplommanager Name,Call:", 404);
    eDMStrasse = edit(u"lDMStrasse", u"eDMStrasse", u"Straße:", 432);
    eDMOrt = edit(u"lDMOrt", u"eDMOrt", u"Land,PLZ,Ort:", 460);
    Label3 = Beschriftung(this, u"Label3",
                  Uebersetze(u"Sollen persönliche Angaben auf der Liste ausgedruckt werden, müssen diese vorher in den "
                             u"Programmoptionen hinterlegt sein."),
                  16, 494, kBreite - 48);
    Label3->SetWordWrap(true);
    Label3->SetAutoSize(false);
    Label3->SetHeight(48);
    auto* unten = Neu<TqkPaintPanel>(this, this, u"panelbuttonskv4");
    unten->SetAlign(alBottom);
    unten->SetHeight(50);
    unten->SetCaption(String());
    lmeldungkv4 = Neu<TLabel>(this, unten, u"lmeldungkv4");
    lmeldungkv4->SetBounds(16, 16, 300, 18);
    lmeldungkv4->SetVisible(false);
    auto knopf = [&](const char16_t* name, const String& t, TqkBitBtnKind k) {
        auto* b = Neu<TqkBitBtn>(this, unten, name);
        b->SetqkKind(k);
        b->SetCaption(t);
        b->SetAlign(alRight);
        b->SetWidth(130);
        return b;
    };
    btnendekv4 = knopf(u"btnendekv4", Uebersetze(u"&Schließen"), bkCancel);
    btndruckkv4 = knopf(u"btndruckkv4", Uebersetze(u"Drucken"), bkOK);
    btnendekv4->OnClick = [this](TObject*) { btnendekv3Click(); };
    btndruckkv4->OnClick = [this](TObject*) { btndruckkv3Click(); };
    // Lets the form see Escape before the focused control does. The key is then cleared, so it
    // goes no further, and takes the same path as the close button: during a print it asks for a
    // stop.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        btnendekv3Click();
    };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDiplomDruckForm::DatenInForm(const TDiplomDruckCtrlRec& R) {
    eDName->SetText(R.eDName_s);
    eDMName->SetText(R.eDMName_s);
    eDMStrasse->SetText(R.eDMStrasse_s);
    eDMOrt->SetText(R.eDMOrt_s);
    cLinien->SetChecked(R.cLinien_b);
    cKlein->SetChecked(R.cklein_b);
    cGCR->SetChecked(R.cGCR_b);
    rMarkiert->SetChecked(R.rMarkiert_b);
    rBereich->SetChecked(R.rBereich_b);
    // Also chosen when the record names no range at all, so one button is always set.
    ralle->SetChecked(R.ralle_b || (!R.rMarkiert_b && !R.rBereich_b));
    dvon->SetText(R.dVon_s);
    dbis->SetText(R.dBis_s);
    // Called directly so that the date fields match the buttons even if setting them raised no
    // click.
    rBereichClick();
}

void TDiplomDruckForm::DatenAusForm(TDiplomDruckCtrlRec& R) const {
    R.eDName_s = eDName->Text();
    R.eDMName_s = eDMName->Text();
    R.eDMStrasse_s = eDMStrasse->Text();
    R.eDMOrt_s = eDMOrt->Text();
    R.cLinien_b = cLinien->Checked();
    R.cklein_b = cKlein->Checked();
    R.cGCR_b = cGCR->Checked();
    R.ralle_b = ralle->Checked();
    R.rMarkiert_b = rMarkiert->Checked();
    R.rBereich_b = rBereich->Checked();
    // Only the dates are trimmed here; the other texts stay as typed and KopfZeilen trims them
    // when printing.
    R.dVon_s = Trim(dvon->Text());
    R.dBis_s = Trim(dbis->Text());
}

// The date fields are usable only for the date range. Their text stays while they are disabled, so
// it is still read and stored.
void TDiplomDruckForm::rBereichClick() {
    const bool b = rBereich->Checked();
    for (TControl* c : std::initializer_list<TControl*>{lVon, dvon, lbis, dbis}) c->SetEnabled(b);
}

void TDiplomDruckForm::btndruckkv3Click() {
    TDiplomDruckCtrlRec R;
    DatenAusForm(R);
    // A date range needs real dates where they are given.
    for (TqkDatum* d : {dvon, dbis})
        if (R.rBereich_b && !Trim(d->Text()).empty() && Dates().DateStringToDate(Trim(d->Text()), u"yyyy-mm-dd") <= 0) {
            SetActiveControl(d);
            return;
        }
    // A flag left set would stop the print at its first report.
    druckabbruchangefordert = false;
    Ctrl->OnFortschritt = [this](enumDiplomDruckFortschritt m, Integer a, Integer g, const String& z, bool& abbruch) {
        OnFortschritt(m, a, g, z, abbruch);
    };
    Ctrl->Drucke(R);
    // Set whatever Drucke returned, so the choices are stored after a stopped print too.
    SetModalResult(mrOk);
}

void TDiplomDruckForm::btnendekv3Click() {
    // While printing, the form only notes the wish and stays open, because the running print still
    // reports to it.
    if (Ctrl && Ctrl->ImDruck()) {
        druckabbruchangefordert = true;
        return;
    }
    SetModalResult(mrCancel);
}

void TDiplomDruckForm::OnFortschritt(enumDiplomDruckFortschritt mode, Integer, Integer, const String& zusatz, bool& abbruch) {
    if (druckabbruchangefordert) abbruch = true;
    switch (mode) {
    case eDiplomDruckFStart:
        // Messages are handled during the print, so without this a second click could start
        // another print inside the first.
        btndruckkv4->SetEnabled(false);
        btnendekv4->SetCaption(Uebersetze(u"Stop"));
        // Paints the new caption at once, as no messages are handled in this step.
        btnendekv4->Repaint();
        lmeldungkv4->SetCaption(String());
        lmeldungkv4->SetVisible(true);
        break;
    case eDiplomDruckFProgress1:
    case eDiplomDruckFProgress2:
        lmeldungkv4->Font().SetColor(mode == eDiplomDruckFProgress1 ? clBlue : clRed);
        lmeldungkv4->SetCaption(zusatz);
        // Lets the click on Stop or the Escape key come through while the print loop holds the
        // thread. The flag is tested again right after, so the stop takes effect at this row and
        // not one later.
        Application->ProcessMessages();
        if (druckabbruchangefordert) abbruch = true;
        break;
    case eDiplomDruckFEnde:
        btnendekv4->SetCaption(Uebersetze(u"&Schließen"));
        lmeldungkv4->SetVisible(false);
        btndruckkv4->SetEnabled(true);
        break;
    }
}
