/*
 * Runs the modal dialog for entering or changing one award of the catalogue. Init has to come
 * first and sets the table object; Execute then fills a record of texts with InitDatenRec, shows
 * it in the form and, after OK, reads it back and stores it with SpeichereDatenRec. InitDatenRec
 * keeps a copy in Anfang, and the comparison with it decides whether the award becomes one of the
 * user's own, marked 'E'. The two text buttons bypass that record and set the new text numbers
 * directly in the table object.
 */
#include "awards/manage/dip_katalog_dialog.h"

#include "awards/manage/dip_katalog_fkt.h"
#include "awards/tables/dip_katalog.h"
#include "awards/tables/dip_texte_fkt.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <memory>

namespace {

using kv::detail::Setze;
using kv::detail::Txt;

constexpr Integer kHilfeDiplom = 700002001;
// New awards entered by the user are numbered from here upwards.
constexpr Integer kErsteEigene = 10000;

// Values below 1 stand for "no date" and give an empty text, which DatumAusText turns into 0.
String DatumText(Integer d) { return d < 1 ? String() : Dates().DateToDateString(d, u"yyyy-mm-dd"); }

// A text that is no "yyyy-mm-dd" date gives no date.
Integer DatumAusText(const String& s) {
    const String t = Trim(s);
    if (t.empty()) return 0;
    const Integer d = Dates().DateStringToDate(t, u"yyyy-mm-dd");
    return d < 1 ? 0 : d;
}

// The first character upper-cased when it is a letter a to z.
String ErsterGross(String s) {
    // "worked all" becomes "Worked all"; umlauts and other letters outside a to z stay as they
    // are.
    if (!s.empty() && s[0] >= u'a' && s[0] <= u'z') s[0] = static_cast<Char>(s[0] - u'a' + u'A');
    return s;
}

}  // namespace

// ---------------------------------------------------------------- TDiplomDiplomEingCtrl

void TDiplomDiplomEingCtrl::Init(TComponent* owner, TdbDipDiplom* db, bool neu) {
    // Only keeps the pointers. Without a table object Execute still shows an empty form, but
    // SpeichereDatenRec then answers false.
    aowner = owner;
    dbDiplom = db;
    NeuAendern = neu;
}

// Fills R from the current record of dbDiplom. For a new award it first empties that record and
// gives it a number and the own mark, so the object no longer stands on the award it held before.
void TDiplomDiplomEingCtrl::InitDatenRec(TDiplomDiplomEingRec& R) {
    R = TDiplomDiplomEingRec{};
    R.NeuAendern = NeuAendern;
    if (!dbDiplom) return;
    TdbDipDiplom& d = *dbDiplom;
    if (NeuAendern) {
        // The last award's number decides: 10007 gives 10008, while 512 or an empty table gives
        // 10000. It has to be read before Clear empties the record.
        Integer nr = kErsteEigene;
        if (d.Letzte(5, eDBLimit1) && d.DipNr() >= kErsteEigene) nr = d.DipNr() + 1;
        d.Clear();
        d.setDipNr(nr);
        d.setEigene(u'E');
    }
    // The title follows the record's mark: without 'E' the database title appears, with it the one
    // for a new or a changed award.
    if (d.Eigene() != u'E')
        R.lcaption2_caption = Uebersetze(u"Diplomausschreibung  (Brantek-Datenbank)");
    else
        R.lcaption2_caption = NeuAendern ? Uebersetze(u"neue Diplomausschreibung") : Uebersetze(u"Diplomausschreibung ändern");
    const TDiplom r = d.GetRec();
    R.eDName_text = Txt(r.Name);
    R.eDAusgeber_text = Txt(r.DAusgeber);
    R.eDAusschreibung_text = Txt(r.DAusschreibung);
    R.eEinDatum_Text = DatumText(r.Eindatum);
    R.eEditDatum_Text = DatumText(r.Editdatum);
    R.eAktDatum_Text = DatumText(r.Aktdatum);
    R.eMVorname_text = Txt(r.MVorname);
    R.eMNachname_text = Txt(r.MNachname);
    R.eMLandKZ_text = Txt(r.MLandKZ);
    R.eMPLZ_text = Txt(r.MPLZ);
    R.eMOrt_text = Txt(r.MOrt);
    R.eMStrasse_text = Txt(r.MStrasse);
    R.eMHausnr_text = Txt(r.MHausnr);
    R.eMCall_text = Txt(r.MCall);
    R.eMAnrede_text = Txt(r.MAnrede);
    R.eKurztext_text = Txt(r.Kurztext);
    R.eDPrefix_text = Txt(r.DPrefix);
    R.ePunkte_text = Txt(r.Punkte);
    R.ePunktziel_text = Txt(r.Punktziel);
    R.eQRT_text = Txt(r.QRT);
    R.eDtext_text = Txt(r.DipText);
    R.eEtext_text = Txt(r.EigText);
    R.eDipNr_i = r.DipNr;
    R.eWorked_c = d.Worked();
    // Must stay the last step: SpeichereDatenRec measures every change against this copy, so a
    // field filled later would look like an edit by the user.
    Anfang = R;
}

// Starts from the table's present record and puts the form's values over it, so members that the
// dialog does not show are kept. Answers true only when the record was added or changed.
bool TDiplomDiplomEingCtrl::SpeichereDatenRec(const TDiplomDiplomEingRec& R) {
    if (!dbDiplom) return false;
    TdbDipDiplom& d = *dbDiplom;
    // Fetched again and not taken from InitDatenRec, because the text buttons may have set new
    // text numbers in the meantime.
    TDiplom r = d.GetRec();
    bool eigen = false;
    // Writes the field in every case, but sets eigen only when the text differs from the one the
    // dialog opened with.
    auto text = [&eigen](auto& feld, const String& neu, const String& alt) {
        if (neu != alt) eigen = true;
        Setze(feld, neu);
    };
    // Both sides are capitalised before the comparison. A stored "worked all" that nobody touched
    // is thus written as "Worked all" without making the award an own one.
    text(r.Name, ErsterGross(R.eDName_text), ErsterGross(Anfang.eDName_text));
    text(r.DAusgeber, R.eDAusgeber_text, Anfang.eDAusgeber_text);
    text(r.DAusschreibung, R.eDAusschreibung_text, Anfang.eDAusschreibung_text);
    text(r.MVorname, R.eMVorname_text, Anfang.eMVorname_text);
    text(r.MNachname, R.eMNachname_text, Anfang.eMNachname_text);
    text(r.MLandKZ, R.eMLandKZ_text, Anfang.eMLandKZ_text);
    text(r.MPLZ, R.eMPLZ_text, Anfang.eMPLZ_text);
    text(r.MOrt, R.eMOrt_text, Anfang.eMOrt_text);
    text(r.MStrasse, R.eMStrasse_text, Anfang.eMStrasse_text);
    text(r.MHausnr, R.eMHausnr_text, Anfang.eMHausnr_text);
    text(r.MCall, R.eMCall_text, Anfang.eMCall_text);
    text(r.MAnrede, R.eMAnrede_text, Anfang.eMAnrede_text);
    text(r.Kurztext, R.eKurztext_text, Anfang.eKurztext_text);
    text(r.DPrefix, R.eDPrefix_text, Anfang.eDPrefix_text);
    text(r.Punkte, R.ePunkte_text, Anfang.ePunkte_text);
    text(r.Punktziel, R.ePunktziel_text, Anfang.ePunktziel_text);
    text(r.QRT, R.eQRT_text, Anfang.eQRT_text);
    // The record is packed: its numbers are read and written by value.
    auto datum = [&eigen](std::int32_t feld, const String& neu, const String& alt) -> std::int32_t {
        // An untouched date keeps its stored number, even one that DatumText shows as empty. Only
        // an edited text is converted, and one that was emptied gives 0.
        if (neu == alt) return feld;
        eigen = true;
        return DatumAusText(neu);
    };
    r.Eindatum = datum(r.Eindatum, R.eEinDatum_Text, Anfang.eEinDatum_Text);
    r.Editdatum = datum(r.Editdatum, R.eEditDatum_Text, Anfang.eEditDatum_Text);
    r.Aktdatum = datum(r.Aktdatum, R.eAktDatum_Text, Anfang.eAktDatum_Text);
    r.DipNr = R.eDipNr_i;
    if (R.eWorked_c != Anfang.eWorked_c) eigen = true;
    r.Worked = static_cast<char>(Strings().Char2qkAnsichar(R.eWorked_c));
    // The text numbers are compared with the record, not with the form, since ZeigeAusschreibung
    // and ZeigeNotiz change them in the table object. A different number for either text makes the
    // award an own one.
    if (Txt(r.DipText) != Anfang.eDtext_text || Txt(r.EigText) != Anfang.eEtext_text) eigen = true;
    // The mark is only ever set here, never taken back: an award that is already 'E' stays so even
    // when nothing was changed.
    if (eigen) r.Eigene = 'E';
    d.SetRec(r);
    // The new-or-change flag comes from InitDatenRec and passes through the form untouched. If the
    // table refuses, a message is shown and the own awards are not written to their file.
    const bool ok = R.NeuAendern ? d.Add(eDBAddStd) : d.Change(eDBChangeStd);
    if (!ok) {
        Messages().qkFehler(Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."));
        return false;
    }
    // The own awards live in the file between two rebuilds of the catalogue.
    if (r.Eigene == 'E') DipDiplomFkt().DiplomeSpeichern();
    return true;
}

// One record R goes the whole way: filled, shown, read back and stored. Cancel, a failed store and
// an exception all answer false.
bool TDiplomDiplomEingCtrl::Execute() {
    NurUIThread("TDiplomDiplomEingCtrl.Execute");
    bool ok = false;
    try {
        auto f = std::make_unique<TDiplomDiplomEingForm>(aowner, this);
        Form = f.get();
        TDiplomDiplomEingRec R;
        InitDatenRec(R);
        f->DatenInForm(R);
        if (f->ShowTransparentModal(dynamic_cast<TWinControl*>(aowner)) == mrOk) {
            f->DatenAusForm(R);
            ok = SpeichereDatenRec(R);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TDiplomDiplomEingCtrl.Execute");
        ok = false;
    }
    // The form is destroyed at the end of the try block, so the pointer must not outlive this
    // line.
    Form = nullptr;
    return ok;
}

// Hands the current text number to the text display and puts the number it leaves in neu into the
// record, without a condition. SpeichereDatenRec later finds it through GetRec.
void TDiplomDiplomEingCtrl::ZeigeAusschreibung() {
    if (!dbDiplom) return;
    String neu;
    DipTexteFkt().ZeigeMemoDiplom(dbDiplom->DipText(), neu);
    dbDiplom->setDipText(neu);
}

// The counterpart of ZeigeAusschreibung for the user's own note, with the number in EigText.
void TDiplomDiplomEingCtrl::ZeigeNotiz() {
    if (!dbDiplom) return;
    String neu;
    DipTexteFkt().ZeigeMemoDiplom(dbDiplom->EigText(), neu);
    dbDiplom->setEigText(neu);
}

// ---------------------------------------------------------------- TDiplomDiplomEingForm

TDiplomDiplomEingForm::TDiplomDiplomEingForm(TComponent* owner, TDiplomDiplomEingCtrl* ctrl) : TqkForm(owner, false), Ctrl(ctrl) {
    SetName(u"DiplomDiplomEingForm");
    SetCaption(Uebersetze(u"Eingabe Diplom"));
    SetHelpContext(kHilfeDiplom);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    SetClientSize(780, 600);

    panelKopf = Neu<TqkPaintPanel>(this, this, u"panelKopf");
    panelKopf->SetAlign(alTop);
    panelKopf->SetHeight(52);
    panelKopf->SetCaption(String());
    lCaption2 = Neu<TLabel>(this, panelKopf, u"lCaption2");
    lCaption2->SetBounds(16, 12, 740, 28);
    lCaption2->Font().SetHeight(-19);

    auto gruppe = [this](const char16_t* name, const String& t, Integer y, Integer h) {
        auto* g = Neu<TGroupBox>(this, this, name);
        g->SetBounds(12, y, 756, h);
        g->SetCaption(t);
        return g;
    };
    gbDiplom = gruppe(u"gbDiplom", Uebersetze(u"Diplomdaten"), 60, 196);
    gbManager = gruppe(u"gbManager", Uebersetze(u"Diplommanager"), 264, 164);
    gbPersoenlich = gruppe(u"gbPersoenlich", Uebersetze(u"persönliche Infos"), 436, 100);

    // Numbers the labels lFeld1, lFeld2 and so on, because a component's name must be unique
    // within its owner.
    Integer nLabel = 0;
    auto beschrift = [this, &nLabel](TWinControl* p, const String& t, Integer x, Integer y, Integer w) {
        auto* l = Neu<TLabel>(this, p, u"lFeld" + IntToStr(++nLabel));
        // The look's font comes later: a label sized to its text now would clip it then.
        l->SetAutoSize(false);
        l->SetBounds(x, y + 3, w, 18);
        l->SetCaption(t);
        return l;
    };
    // Builds an edit with its label in front. With x = 12 and lw = 160 the label is 154 wide and
    // the edit starts at 172, which leaves a gap of 6. An empty caption makes no label.
    auto feld = [&](TWinControl* p, const char16_t* name, const String& t, Integer x, Integer y, Integer lw, Integer w, Integer laenge) {
        auto* e = Neu<TqkEdit>(this, p, name);
        e->SetBounds(x + lw, y, w, 24);
        e->SetMaxLength(laenge);
        if (!t.empty()) beschrift(p, t, x, y, lw - 6)->SetFocusControl(e);
        return e;
    };
    eDName = feld(gbDiplom, u"eDName", Uebersetze(u"Diplomname"), 12, 24, 160, 570, 100);
    eDAusgeber = feld(gbDiplom, u"eDAusgeber", Uebersetze(u"Herausgeber"), 12, 56, 160, 200, 20);
    eDPrefix = feld(gbDiplom, u"eDPrefix", Uebersetze(u"Präfix-Ausgabeland:"), 420, 56, 160, 80, 4);
    eDAusschreibung = feld(gbDiplom, u"eDAusschreibung", Uebersetze(u"Originalausschreibung"), 12, 88, 160, 400, 50);
    eKurztext = feld(gbDiplom, u"eKurztext", Uebersetze(u"Kurztext"), 12, 120, 160, 570, 255);
    eEindatum = feld(gbDiplom, u"eEindatum", Uebersetze(u"Eingabedatum"), 12, 152, 160, 110, 10);
    eEditdatum = feld(gbDiplom, u"eEditdatum", Uebersetze(u"Editierdatum"), 296, 152, 110, 110, 10);
    eDipNr = feld(gbDiplom, u"eDipNr", Uebersetze(u"Eintrag Nr."), 536, 152, 110, 90, 5);
    // The data type fits the Integer that SetValue and GetValueX exchange with this edit. Five
    // characters are enough for numbers up to 99999.
    eDipNr->SetDataType(dtLongint);
    eDipNr->SetPictureMask(qkstring255(std::string_view("#####")));

    eMAnrede = feld(gbManager, u"eMAnrede", Uebersetze(u"Anrede"), 12, 24, 160, 80, 5);
    eMCall = feld(gbManager, u"eMCall", Uebersetze(u"Call"), 296, 24, 110, 100, 6);
    eMVorname = feld(gbManager, u"eMVorname", Uebersetze(u"Vorname"), 12, 56, 160, 220, 25);
    eMNachname = feld(gbManager, u"eMNachname", Uebersetze(u"Nachname"), 420, 56, 90, 230, 40);
    eMStrasse = feld(gbManager, u"eMStrasse", Uebersetze(u"Strasse"), 12, 88, 160, 400, 50);
    eMHausnr = feld(gbManager, u"eMHausnr", Uebersetze(u"Nr."), 590, 88, 50, 80, 8);
    eMLandKZ = feld(gbManager, u"eMLandKZ", Uebersetze(u"Land-Kz."), 12, 120, 160, 50, 4);
    eMPLZ = feld(gbManager, u"eMPLZ", Uebersetze(u"PLZ"), 246, 120, 80, 90, 8);
    eMOrt = feld(gbManager, u"eMOrt", Uebersetze(u"Ort"), 426, 120, 44, 270, 30);

    eworked = feld(gbPersoenlich, u"eworked", Uebersetze(u"gearbeitet (J/N)?"), 12, 24, 160, 40, 1);
    eworked->SetDataType(dtChar);
    eQRT = feld(gbPersoenlich, u"eQRT", Uebersetze(u"QRT"), 296, 24, 110, 120, 9);
    eAktDatum = feld(gbPersoenlich, u"eAktDatum", Uebersetze(u"Punktestand am"), 12, 56, 160, 110, 10);
    // The score has no label of its own: the line reads as a sentence, date, points, "von",
    // target, "Punkten", so the words between are placed singly with beschrift.
    ePunkte = feld(gbPersoenlich, u"ePunkte", String(), 296, 56, 0, 60, 4);
    beschrift(gbPersoenlich, Uebersetze(u"von"), 364, 56, 40);
    ePunktziel = feld(gbPersoenlich, u"ePunktziel", String(), 408, 56, 0, 60, 4);
    beschrift(gbPersoenlich, Uebersetze(u"Punkten"), 476, 56, 120);
    // The text numbers are kept for the comparison only.
    eDText = feld(gbPersoenlich, u"eDText", String(), 620, 24, 0, 80, 10);
    eEText = feld(gbPersoenlich, u"eEText", String(), 620, 56, 0, 80, 10);
    eDText->SetVisible(false);
    eEText->SetVisible(false);
    // The pointer e is captured by value, since the loop variable is gone when the handler runs.
    for (TqkEdit* e : {eEindatum, eEditdatum, eAktDatum}) e->OnExit = [e](TObject*) { e->KorrekturDatumEingabe(); };

    panelbuttonskv4 = Neu<TqkPaintPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetCaption(String());
    auto knopf = [this](const char16_t* name, const String& t, TqkBitBtnKind k, TModalResult mr, TAlign a, Integer w) {
        auto* b = Neu<TqkBitBtn>(this, panelbuttonskv4, name);
        // The kind comes first, so that the caption and the modal result given by the caller are
        // set after it and have the last word.
        b->SetqkKind(k);
        if (!t.empty()) b->SetCaption(t);
        b->SetAlign(a);
        b->SetWidth(w);
        b->SetModalResult(mr);
        return b;
    };
    btnabbruchkv4 = knopf(u"btnabbruchkv4", Uebersetze(u"&Abbrechen"), bkCancel, mrCancel, alRight, 120);
    // With mrNone the click alone does not close the form; the handler below sets mrOk once a name
    // is there.
    btnEndeKv4 = knopf(u"btnEndeKv4", Uebersetze(u"&OK"), bkOK, mrNone, alRight, 120);
    btnhilfekv4 = knopf(u"btnhilfekv4", String(), bkHelp, mrNone, alLeft, 120);
    btnFilterausschreibung = knopf(u"btnFilterausschreibung", Uebersetze(u"Ausschreibungstext"), bkCustom, mrNone, alLeft, 170);
    btnFilterNotiz = knopf(u"btnFilterNotiz", Uebersetze(u"Notiz"), bkCustom, mrNone, alLeft, 120);
    btnhilfekv4->OnClick = [](TObject*) { Application->HelpContext(kHilfeDiplom); };
    // Shared by both text buttons, which pass the controller method to run. An Exception is caught
    // and logged between AusForm and InForm, so the button panel gets its InForm call even when
    // the text display fails.
    auto textKnopf = [this](void (TDiplomDiplomEingCtrl::*tun)()) {
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        try {
            if (Ctrl) (Ctrl->*tun)();
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TDiplomDiplomEingForm.Textknopf");
        }
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
    };
    btnFilterausschreibung->OnClick = [textKnopf](TObject*) { textKnopf(&TDiplomDiplomEingCtrl::ZeigeAusschreibung); };
    btnFilterNotiz->OnClick = [textKnopf](TObject*) { textKnopf(&TDiplomDiplomEingCtrl::ZeigeNotiz); };
    btnEndeKv4->OnClick = [this](TObject*) {
        // The name is the one entry that is required; blanks alone do not count. Otherwise the
        // form stays open and the cursor goes to the name.
        if (!Trim(eDName->Text()).empty()) {
            SetModalResult(mrOk);
            return;
        }
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        Messages().qkAchtung(Messages().caEingabe, Uebersetze(u"kein Name angegeben"));
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        if (eDName->CanFocus()) eDName->SetFocus();
    };

    // The form sees keys before the focused control does, so Escape cancels from every field.
    // Setting key to 0 keeps it from being handled a second time.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        SetModalResult(mrCancel);
    };

    // Scaling and layout come after all controls have been built, so that they reach each one.
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

// Each edit filled here is read back in DatenAusForm. A field left out here would come back empty,
// count as a change and blank the stored value.
void TDiplomDiplomEingForm::DatenInForm(const TDiplomDiplomEingRec& R) {
    lCaption2->SetCaption(R.lcaption2_caption);
    eDName->SetText(R.eDName_text);
    eDAusgeber->SetText(R.eDAusgeber_text);
    eDAusschreibung->SetText(R.eDAusschreibung_text);
    eEindatum->SetText(R.eEinDatum_Text);
    eEditdatum->SetText(R.eEditDatum_Text);
    eAktDatum->SetText(R.eAktDatum_Text);
    eMVorname->SetText(R.eMVorname_text);
    eMNachname->SetText(R.eMNachname_text);
    eMLandKZ->SetText(R.eMLandKZ_text);
    eMPLZ->SetText(R.eMPLZ_text);
    eMOrt->SetText(R.eMOrt_text);
    eMStrasse->SetText(R.eMStrasse_text);
    eMHausnr->SetText(R.eMHausnr_text);
    eMCall->SetText(R.eMCall_text);
    eMAnrede->SetText(R.eMAnrede_text);
    eKurztext->SetText(R.eKurztext_text);
    eDPrefix->SetText(R.eDPrefix_text);
    ePunkte->SetText(R.ePunkte_text);
    ePunktziel->SetText(R.ePunktziel_text);
    eQRT->SetText(R.eQRT_text);
    eDText->SetText(R.eDtext_text);
    eEText->SetText(R.eEtext_text);
    // Number and character go through SetValue, matching the data types set for these two edits.
    eDipNr->SetValue(R.eDipNr_i);
    eworked->SetValue(R.eWorked_c);
}

// Overwrites only what the form can edit. The title and the new-or-change flag in R stay as
// InitDatenRec set them, and SpeichereDatenRec relies on that flag.
void TDiplomDiplomEingForm::DatenAusForm(TDiplomDiplomEingRec& R) {
    R.eDName_text = eDName->Text();
    R.eDAusgeber_text = eDAusgeber->Text();
    R.eDAusschreibung_text = eDAusschreibung->Text();
    R.eEinDatum_Text = eEindatum->Text();
    R.eEditDatum_Text = eEditdatum->Text();
    R.eAktDatum_Text = eAktDatum->Text();
    R.eMVorname_text = eMVorname->Text();
    R.eMNachname_text = eMNachname->Text();
    R.eMLandKZ_text = eMLandKZ->Text();
    R.eMPLZ_text = eMPLZ->Text();
    R.eMOrt_text = eMOrt->Text();
    R.eMStrasse_text = eMStrasse->Text();
    R.eMHausnr_text = eMHausnr->Text();
    R.eMCall_text = eMCall->Text();
    R.eMAnrede_text = eMAnrede->Text();
    R.eKurztext_text = eKurztext->Text();
    R.eDPrefix_text = eDPrefix->Text();
    R.ePunkte_text = ePunkte->Text();
    R.ePunktziel_text = ePunktziel->Text();
    R.eQRT_text = eQRT->Text();
    // These come from the hidden edits and thus still hold the numbers from the opening, even when
    // a text button has set a new one in the table object.
    R.eDtext_text = eDText->Text();
    R.eEtext_text = eEText->Text();
    eDipNr->GetValueX(R.eDipNr_i);
    eworked->GetValueX(R.eWorked_c);
}
