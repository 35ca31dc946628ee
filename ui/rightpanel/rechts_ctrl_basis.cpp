/*
 * Builds a settings panel as a flat list of records in arr and answers questions about that list.
 * Builder methods such as AddStdCheckbox turn their parameters into calls of Add, which appends
 * one record and stamps it with the current group, chapter and nesting level. A record's index is
 * its ID, and index 0 holds a placeholder, so 0 can stand for no element. Clear has to run before
 * a rebuild, and SichereArr keeps a copy that ArrGeaendert compares with the current list.
 * GetElementText, GetElementPfad and AufbauTsElemente walk the finished list to produce entry
 * texts and the search index.
 */
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_intern.h"

#include <algorithm>

using namespace kv::detail::rechts;

TRechtsCtrlBasis::TRechtsCtrlBasis(TqkForm* aownerform, enumHauptModul aModulIndex)
    : ownerform(aownerform), ModulIndex(aModulIndex) {
    // The strip is built only when the setups object exists and reports the function as enabled;
    // oSetups is tested first because it may still be null here.
    if (oSetups && oSetups->KV7Fkt(eKV7FktRechts)) BaueStreifen();
}

TRechtsCtrlBasis::~TRechtsCtrlBasis() {
    ResetArr(false);
    ResetArr(true);
}

// Maps an area to its slot in aktEbene. Two areas share slot 1 and therefore one nesting counter;
// the others get their enum value plus one.
Integer TRechtsCtrlBasis::WoIndex(enumRechtsCtrlWo wo) {
    if (wo == eRechtsCtrlEinstellungenOben || wo == eRechtsCtrlTop) return 1;
    return Integer(wo) + 1;
}

// Appends one record and derives its position in the structure from the records added before it,
// so the order of the calls decides which group and chapter an element belongs to. The meaning of
// varpointer depends on vartype, and that of Zusatz on Feldtyp and Feldattribut. The caller's
// variable is bound by address and must outlive the record.
void TRechtsCtrlBasis::Add(enumRechtsCtrlWo wo, void* varpointer, enumRechtsCtrlType vartype, Integer maxlaenge,
                           enumRechtsCtrlFeldTyp Feldtyp, const String& Caption,
                           enumRechtsCtrlFeldAttribut Feldattribut, enumRechtsCtrlLayout Layout, bool enabled,
                           bool visible, const TNotifyEvent& OnExit, const TNotifyEvent& OnChange,
                           const TNotifyEvent& OnClick, const String& Zusatz) {
    // The first Add on an empty list creates the placeholder too, so the first real element gets
    // ID 1.
    if (arr.empty()) arr.emplace_back();
    arr.emplace_back();
    Integer id = Integer(arr.size()) - 1;
    // This reference stays valid only until the next append to arr, which may move the records.
    TRechtsCtrlRec& r = arr.back();
    r.wo = wo;
    r.varpointer = varpointer;
    r.vartype = vartype;
    r.maxlaenge = maxlaenge;
    r.Feldtyp = Feldtyp;
    r.Caption = Caption;
    r.Feldattribut = Feldattribut;
    r.Layout = Layout;
    r.enabled = enabled;
    r.visible = visible;
    r.OnExit = OnExit;
    r.OnChange = OnChange;
    r.OnClick = OnClick;
    r.Zusatz = Zusatz;

    Integer& ebene = aktEbene[WoIndex(wo)];
    // The level rises before it is stored in the record, so a group record already carries the
    // level of its own contents. Starting from level 0, the Gruppe record and its elements get 1,
    // the EndGruppe record still gets 1, and what follows is back at 0.
    if (Feldattribut == eRechtsCtrlGruppe) {
        ++ebene;
        // Group builders pass state and short title together, for example "zu,Farben". The split
        // leaves "zu" in Zusatz and puts "Farben" into CaptionKurz. Only the first comma counts,
        // so the short title may contain commas itself.
        size_t k = r.Zusatz.find(u',');
        if (k != String::npos) {
            r.CaptionKurz = r.Zusatz.substr(k + 1);
            r.Zusatz.resize(k);
        }
        aktAddGruppeNr = id;
        aktAddGruppeCaption = Caption;
    }
    if (Feldattribut == eRechtsCtrlKapitel) {
        aktAddKapitelNr = id;
        aktAddKapitelCaption = Caption;
    }
    // A paragraph ends the open chapter: it and the elements after it carry chapter number 0 until
    // the next Kapitel record.
    if (Feldattribut == eRechtsCtrlAbsatz) {
        aktAddKapitelNr = 0;
        aktAddKapitelCaption.clear();
    }
    r.GruppeNr = aktAddGruppeNr;
    r.KapitelNr = aktAddKapitelNr;
    r.GruppeCaption = aktAddGruppeCaption;
    r.KapitelCaption = aktAddKapitelCaption;
    r.Ebene = ebene;
    // Lowered only after the level was stored, so that the end record still counts as part of the
    // group it closes.
    if (Feldattribut == eRechtsCtrlEndGruppe) --ebene;
}

// Empties one of the two lists. The live list gets its placeholder back at once so that index 0
// stays reserved; the saved list stays completely empty and thus differs in size from a freshly
// reset live list.
void TRechtsCtrlBasis::ResetArr(bool alt) {
    std::vector<TRechtsCtrlRec>& l = alt ? altarr : arr;
    l.clear();
    if (!alt) l.emplace_back();
}

// Copies the records including their variable addresses, not the values behind them. altminmax is
// not updated here, although ArrGeaendert compares it as well.
void TRechtsCtrlBasis::SichereArr() { altarr = arr; }

// Prepares a rebuild: the inner areas are renewed first, then the records and all running state of
// Add are reset. Without resetting aktEbene and the aktAdd fields, the first new records would
// inherit level, group and chapter from the previous build. The saved list in altarr is not reset
// here, so a comparison with the earlier state remains possible.
void TRechtsCtrlBasis::Clear() {
    ErneuereSuchergebnisInner();
    ErneuereEinstellungenInner();
    ErneuereHilfeInner();
    ErneuereInfosInner();
    aktEbene.fill(0);
    ResetArr(false);
    erstgruppe.fill(nullptr);
    gruppenintern.clear();
    hauptUeberschrift.clear();
    hauptUeberschriftKurz.clear();
    aktAddGruppeNr = 0;
    aktAddKapitelNr = 0;
    aktAddGruppeCaption.clear();
    aktAddKapitelCaption.clear();
    arrSuchergebnis_Akt.fill(TZuletztBesuchtRec{});
    arrSuchergebnis_Funktionen.fill(TZuletztBesuchtRec{});
    arrSuchergebnis_Weitere.fill(TZuletztBesuchtRec{});
    ssuchergebnis_Akt.clear();
    ssuchergebnis_Funktionen.clear();
    ssuchergebnis_Weitere.clear();
}

// Deletes the components the container owns, which is not the same set as its child controls. The
// loop runs backwards because a destroyed component removes itself from its owner's list, which
// would shift the indexes still to be visited in a forward loop.
void TRechtsCtrlBasis::FreiAlle(TWinControl* container) {
    if (!container) return;
    for (Integer i = container->ComponentCount() - 1; i >= 0; --i) delete container->Components(i);
}


std::array<TWinControl*, 8> TRechtsCtrlBasis::Container() const {
    return {Form_PanelRechtsEinstellungenObenInner, Form_ScrollboxRechtsEinstellungenBox,
            Form_PanelRechtsEinstellungenUntenInner, Form_PanelRechtsHilfeObenInner,
            Form_PanelRechtsHilfeUntenInner, Form_PanelRechtsInfosObenInner,
            Form_PanelRechtsInfosUntenInner, Form_PanelRechtsSuchergebnisInner};
}

// Same eight containers as Container(), but with the scroll box ahead of the upper settings panel,
// for callers that depend on the middle area coming first.
std::array<TWinControl*, 8> TRechtsCtrlBasis::ContainerMitteZuerst() const {
    return {Form_ScrollboxRechtsEinstellungenBox, Form_PanelRechtsEinstellungenObenInner,
            Form_PanelRechtsEinstellungenUntenInner, Form_PanelRechtsHilfeObenInner,
            Form_PanelRechtsHilfeUntenInner, Form_PanelRechtsInfosObenInner,
            Form_PanelRechtsInfosUntenInner, Form_PanelRechtsSuchergebnisInner};
}

// Finds the record for a control through its Tag, which holds the index plus one. A Tag of 6 gives
// record 5, while the default Tag 0 gives -1 and so marks a control without a record. Components
// that are not controls are turned away before their Tag is read.
Integer TRechtsCtrlBasis::ElementVon(TComponent* c) const {
    if (!c || !dynamic_cast<TControl*>(c)) return -1;
    NativeInt i = c->Tag() - 1;
    return i >= 0 && i < NativeInt(arr.size()) ? Integer(i) : -1;
}

// --- builders

namespace {

// Fills the handler slots a builder leaves unused. Add takes them in the order OnExit, OnChange,
// OnClick, so the position of this constant in a call shows which events stay empty.
const TNotifyEvent kKein;

// Pads a number to two characters with a leading blank, so 7 becomes " 7" and 12 stays "12". The
// Zusatz strings of chapter and group buttons rely on this fixed width to keep the hint at
// position 3; a number above 99 would shift it.
String ZweiStellen(Integer n) {
    String s = IntToStr(n);
    return s.size() < 2 ? u" " + s : s;
}

// Packs position and margins into one Zusatz string. The bounds are written as left, top, width
// and height, the margins as their four sides: bounds (10, 20, 110, 70) with margins (1, 2, 3, 4)
// give "10;20;100;50;1;2;3;4".
String Rahmen(const TRect& b, const TRect& m) {
    return IntToStr(b.Left) + u";" + IntToStr(b.Top) + u";" + IntToStr(b.Right - b.Left) + u";" +
           IntToStr(b.Bottom - b.Top) + u";" + IntToStr(m.Left) + u";" + IntToStr(m.Top) + u";" +
           IntToStr(m.Right) + u";" + IntToStr(m.Bottom);
}

}  // namespace

// Adds no record, it just sets the titles of the panel. Call it before the first AddStdEndGruppe,
// because that method uses the short title as the target name when an outermost group is closed.
void TRechtsCtrlBasis::AddStdHeader(const String& Caption, const String& captionkurz) {
    hauptUeberschrift = Caption;
    hauptUeberschriftKurz = captionkurz.empty() ? Caption : captionkurz;
}

void TRechtsCtrlBasis::AddStdLabel(const String& Caption, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlLabel, Caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, kKein, String());
}

void TRechtsCtrlBasis::AddStdTabelle(const String& Caption, const String& Format, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlTabelle, Caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, kKein, Format);
}

void TRechtsCtrlBasis::AddStdUeberschrift(const String& Caption, bool farbig, enumRechtsCtrlWo wo, bool fett) {
    // Zusatz collects independent flags here: "1" for coloured, "2" for bold, "12" for both and an
    // empty string for neither.
    String z;
    if (farbig) z += u"1";
    if (fett) z += u"2";
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlLabel, Caption, eRechtsCtrlUeberschrift, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, z);
}

void TRechtsCtrlBasis::AddStdBedeutend(const String& Caption, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlLabel, Caption, eRechtsCtrlBedeutend, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, String());
}

void TRechtsCtrlBasis::AddStdAnmerkung(const String& Caption, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlLabel, Caption, eRechtsCtrlAnmerkung, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, String());
}

void TRechtsCtrlBasis::AddStdSwitch(const String& caption, bool* varboolean, const TNotifyEvent& OnClick, bool fett,
                                    bool labelbreit, enumRechtsCtrlWo wo) {
    // The second flag is inverted: "s" is written when the label is not wide. Bold text with a
    // narrow label therefore gives "bs", plain text with a wide label an empty string.
    String z;
    if (fett) z += u"b";
    if (!labelbreit) z += u"s";
    Add(wo, varboolean, eRechtsCtrlBoolean, 0, eRechtsCtrlLabelSwitch, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, OnClick, z);
}

void TRechtsCtrlBasis::AddStdCheckbox(const String& caption, bool* varboolean, const TNotifyEvent& OnClick,
                                      bool Liste, enumRechtsCtrlWo wo, Integer NurGruppe_ID) {
    Add(wo, varboolean, eRechtsCtrlBoolean, 0, eRechtsCtrlCheckbox, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, OnClick, Liste ? u"Liste" : u"");
    // Add has no parameter for this field, so it is set on the record just appended. This works as
    // long as nothing else is added in between.
    arr.back().NurGruppe_ID = NurGruppe_ID;
}

void TRechtsCtrlBasis::AddStdRadioButton(const String& caption, bool* varboolean, const TNotifyEvent& OnClick,
                                         enumRechtsCtrlWo wo) {
    Add(wo, varboolean, eRechtsCtrlBoolean, 0, eRechtsCtrlRadiobutton, caption, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick, String());
}

void TRechtsCtrlBasis::AddStdCheckbox3(const String& caption, Byte* varbyte, const TNotifyEvent& OnClick, bool Liste,
                                       enumRechtsCtrlWo wo) {
    // Uses the same Feldtyp as AddStdCheckbox and differs by vartype: the variable is a Byte,
    // which has room for more than two states. Code that reads varpointer has to look at vartype
    // first, not at the field type.
    Add(wo, varbyte, eRechtsCtrlbyte, 0, eRechtsCtrlCheckbox, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, Liste ? u"Liste" : u"");
}

void TRechtsCtrlBasis::AddStdLabelCheckbox(const String& lcaption, const String& ccaption, bool* varboolean,
                                           const TNotifyEvent& OnClick, enumRechtsCtrlWo wo) {
    // The checkbox text becomes the Caption of the record, while the text of the label travels in
    // Zusatz.
    Add(wo, varboolean, eRechtsCtrlBoolean, 0, eRechtsCtrlLabelCheckbox, ccaption, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick, lcaption);
}

void TRechtsCtrlBasis::AddStdRadiogroup(const String& caption, Integer* varinteger, const TNotifyEvent& OnClick,
                                        const String& elemente, Integer spalten, enumRechtsCtrlFeldAttribut attr,
                                        enumRechtsCtrlWo wo) {
    // Zusatz carries the entries and the number of columns separated by "##", so the entries
    // "Ja,Nein" in two columns become "Ja,Nein##2".
    Add(wo, varinteger, eRechtsCtrlInteger, 0, eRechtsCtrlLabelRadiogroup, caption, attr, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, elemente + u"##" + IntToStr(spalten));
}

void TRechtsCtrlBasis::AddStdRadiogroupKlassisch(const String& caption, Integer* varinteger,
                                                 const TNotifyEvent& OnClick, const String& elemente,
                                                 Integer spalten, enumRechtsCtrlFeldAttribut attr,
                                                 enumRechtsCtrlWo wo) {
    // Same record as in AddStdRadiogroup except for the Feldtyp, so both variants must keep the
    // same Zusatz format.
    Add(wo, varinteger, eRechtsCtrlInteger, 0, eRechtsCtrlRadiogroup, caption, attr, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, elemente + u"##" + IntToStr(spalten));
}

// Adds a paragraph, which also closes the open chapter through its Feldattribut in Add.
// Highlighting is dropped in three of the colour schemes; otherwise Zusatz is "2" in the KV7
// contrast scheme and "1" in the remaining ones. An empty Zusatz means no highlighting.
void TRechtsCtrlBasis::AddStdAbsatz(bool hervorheben, enumRechtsCtrlWo wo) {
    enumFarbschema f = Farbschema();
    if (f == eFarbschemaNachtKV5 || f == eFarbschemaNachtKV7 || f == eFarbschemaKontrastKV5) hervorheben = false;
    String z;
    if (hervorheben) z = f == eFarbschemaKontrastKV7 ? u"2" : u"1";
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, String(), eRechtsCtrlAbsatz, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, kKein, z);
}

// Sets a heading between a plain and a highlighted paragraph, followed by a remark if there is
// one. The area parameter is unnamed and has no effect: all parts go to the middle settings area.
void TRechtsCtrlBasis::AddStdAbsatzEx(const String& Ueberschrift, const String& Anmerkung, enumRechtsCtrlWo) {
    AddStdAbsatz(false, eRechtsCtrlEinstellungenMitte);
    AddStdUeberschrift(Ueberschrift, true, eRechtsCtrlEinstellungenMitte, false);
    AddStdAbsatz(true, eRechtsCtrlEinstellungenMitte);
    if (!Anmerkung.empty()) AddStdAnmerkung(Anmerkung, eRechtsCtrlEinstellungenMitte);
}

void TRechtsCtrlBasis::AddStdDatum(const String& caption, String* varstring, const TNotifyEvent& OnExit,
                                   enumRechtsCtrlWo wo) {
    // The handler is stored in the OnExit slot here, whereas AddStdEdit puts its handler into the
    // OnChange slot.
    Add(wo, varstring, eRechtsCtrlString, 0, eRechtsCtrlLabelDatum, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, OnExit, kKein, kKein, String());
}

void TRechtsCtrlBasis::AddStdEdit(const String& caption, String* varstring, const TNotifyEvent& OnExit, bool gross,
                                  bool fett, bool schriftrechtsran, enumRechtsCtrlWo wo, bool maskiert) {
    String z;
    if (fett) z += u"b";
    if (schriftrechtsran) z += u"r";
    // The handler passed as OnExit is stored in the record's OnChange slot, so look there when
    // following an edit field's event. The parameter gross selects the Feldtyp: a plain edit field
    // instead of one with a label.
    Add(wo, varstring, eRechtsCtrlString, 0, gross ? eRechtsCtrlEdit : eRechtsCtrlLabelEdit, caption, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, kKein, OnExit, kKein, z);
    // AufbauTsElemente relies on this flag to keep the field's value out of the search index, so
    // it must be set for fields with secret content. ArrGeaendert compares it too.
    arr.back().Maskiert = maskiert;
}

void TRechtsCtrlBasis::AddStdSuche(const String& caption, String* varstring, const TNotifyEvent& OnChange,
                                   enumRechtsCtrlWo wo) {
    Add(wo, varstring, eRechtsCtrlString, 0, eRechtsCtrlSucheEdit, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, OnChange, kKein, String());
}

void TRechtsCtrlBasis::AddStdSchalter(const String& caption, const TNotifyEvent& OnClick, bool gross,
                                      enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlBoolean, 0, eRechtsCtrlBtn, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true, true,
        kKein, kKein, OnClick, gross ? u"1" : u"");
}

void TRechtsCtrlBasis::AddStdInternLink(const String& caption, const TNotifyEvent& OnClick, const String& s,
                                        enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlBoolean, 0, eRechtsCtrlLabel, caption, eRechtsCtrlInternLink, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, OnClick, s);
}

void TRechtsCtrlBasis::AddStdFarbfeld(const String& caption, TColor* varcolor, const TNotifyEvent& OnClick,
                                      enumRechtsCtrlWo wo) {
    Add(wo, varcolor, eRechtsCtrlColor, 0, eRechtsCtrlFarbfeld, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, String());
}

void TRechtsCtrlBasis::AddStdSchriftfeld(const String& caption, String* varstring, bool MitFarbe,
                                         const TNotifyEvent& OnClick, enumRechtsCtrlWo wo) {
    // The option words are simply joined: with colour the result is "MitFarbeMitPlusMinus",
    // without it "MitPlusMinus". They have to be looked for as parts of the string, not compared
    // as a whole.
    Add(wo, varstring, eRechtsCtrlString, 0, eRechtsCtrlSchriftfeld, caption, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, OnClick, String(MitFarbe ? u"MitFarbe" : u"") + u"MitPlusMinus");
}

void TRechtsCtrlBasis::AddStdImage(TBitmap* varbitmap, const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo,
                                   Integer NurGruppe_ID, const TNotifyEvent& OnDatenInForm) {
    // Image records have no caption. OnDatenInForm takes the OnChange slot, and the geometry goes
    // into Zusatz as packed by Rahmen.
    Add(wo, varbitmap, eRechtsCtrlBitmap, 0, eRechtsCtrlImage, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, OnDatenInForm, kKein, Rahmen(bounds, margins));
    arr.back().NurGruppe_ID = NurGruppe_ID;
}

void TRechtsCtrlBasis::AddStdVirtImage(const String& imagename, const TRect& bounds, const TRect& margins,
                                       enumRechtsCtrlWo wo, Integer NurGruppe_ID) {
    // No bitmap is bound here; the image is identified by its name, which takes the place of the
    // Caption.
    Add(wo, nullptr, eRechtsCtrlBitmap, 0, eRechtsCtrlVirtImage, imagename, eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, Rahmen(bounds, margins));
    arr.back().NurGruppe_ID = NurGruppe_ID;
}

void TRechtsCtrlBasis::AddStdKarte(const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlKarte, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, kKein, Rahmen(bounds, margins));
}

void TRechtsCtrlBasis::AddStdStatTabelle(const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlStattabelle, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, Rahmen(bounds, margins));
}

void TRechtsCtrlBasis::AddStdEuleSchalter(enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlEuleSchalter, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, kKein, String());
}

void TRechtsCtrlBasis::AddStdComboauswahl(const String& caption, const String& eintraege, Integer* varinteger,
                                          const TNotifyEvent& OnChange, enumRechtsCtrlWo wo) {
    Add(wo, varinteger, eRechtsCtrlInteger, 0, eRechtsCtrlLabelComboauswahl, caption, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, kKein, OnChange, kKein, eintraege);
}

void TRechtsCtrlBasis::AddStdComboauswahlBreit(const String& caption, const String& eintraege, Integer* varinteger,
                                               const TNotifyEvent& OnChange, enumRechtsCtrlWo wo) {
    // The caption is a label record of its own, directly in front of the selection box.
    // SetLastAddVisible depends on this order when it shows or hides both together.
    AddStdLabel(caption, wo);
    Add(wo, varinteger, eRechtsCtrlInteger, 0, eRechtsCtrlComboauswahl, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, OnChange, kKein, eintraege);
}

void TRechtsCtrlBasis::AddStdMemo(String* varstring, const String& Dateiname, const TNotifyEvent& OnExit,
                                  Integer anzahlZeilen, enumRechtsCtrlWo wo) {
    // Caption holds the file name here and not a visible title. A line count of zero or less is
    // stored as an empty Zusatz, meaning that no count was given.
    Add(wo, varstring, eRechtsCtrlString, 0, eRechtsCtrlMemo, Dateiname, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, OnExit, kKein, kKein, anzahlZeilen > 0 ? IntToStr(anzahlZeilen) : String());
}

void TRechtsCtrlBasis::AddQSOFensteraufteilung(const TNotifyEvent& onClick, Integer NurGruppe_ID,
                                               const String& Zustand, TBitmap* varbitmap,
                                               const TNotifyEvent& OnDatenInForm) {
    Add(eRechtsCtrlEinstellungenMitte, varbitmap, eRechtsCtrlBitmap, 0, eRechtsCtrlQSOFensteraufteilung, String(),
        eRechtsCtrlStd, eRechtsCtrlLayoutStd, true, true, kKein, OnDatenInForm, onClick, Zustand + u";");
    arr.back().NurGruppe_ID = NurGruppe_ID;
}

void TRechtsCtrlBasis::AddStdLinie(enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlShape, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, kKein, String());
}

// A chapter consists of two records. The Kapitel record comes first, so Add has already switched
// to the new chapter when the button record is stamped. GetLastID later leads from the button back
// to the Kapitel record. A separate unique heading, if given, replaces the caption in the Kapitel
// record but not on the button.
void TRechtsCtrlBasis::AddStdKapitel(const String& caption, bool Einstellungen, enumRechtsCtrlFeldTyp Zusatzfeld,
                                     const String& Zusatzfeldhint1, bool* varZusatzfeld1,
                                     const String& Zusatzfeldhint2, bool* varZusatzfeld2,
                                     const TNotifyEvent& OnClick, enumRechtsCtrlWo wo, bool auf,
                                     const String& eindeutige_ueberschrift) {
    // This Caption is also what GetElementText writes for elements of the chapter, which is why a
    // caption used several times can be replaced by a unique one.
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel,
        eindeutige_ueberschrift.empty() ? caption : eindeutige_ueberschrift, eRechtsCtrlKapitel,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, kKein, auf ? u"auf" : u"zu");
    // Zusatz is read by position: one character for the settings flag, two for the extra field
    // type, then the hint. With the flag set, field type 5 and the hint "Hilfe" it reads "E
    // 5Hilfe".
    Add(wo, varZusatzfeld1, eRechtsCtrlBoolean, 0, eRechtsCtrlPanel, caption, eRechtsCtrlKapitelBtn,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick,
        String(Einstellungen ? u"E" : u"-") + ZweiStellen(Integer(Zusatzfeld)) + Zusatzfeldhint1);
    // A button can have a second extra field. Its hint and variable have no parameter in Add and
    // are completed on the record just appended.
    arr.back().hint2 = Zusatzfeldhint2;
    arr.back().varpointer2 = varZusatzfeld2;
}

void TRechtsCtrlBasis::AddStdKapitelEx(const String& ueberschrift, const String& anmerkung, const String& caption,
                                       bool Einstellungen, enumRechtsCtrlFeldTyp Zusatzfeld,
                                       const String& Zusatzfeldhint1, bool* varZusatzfeld1,
                                       const String& Zusatzfeldhint2, bool* varZusatzfeld2,
                                       const TNotifyEvent& OnClick, enumRechtsCtrlWo wo, bool auf) {
    // The paragraph comes first so that heading and remark do not count as part of the previous
    // chapter. Without heading and remark it is left out, and the new Kapitel record takes over
    // from the old chapter directly.
    if (!ueberschrift.empty() || !anmerkung.empty()) AddStdAbsatz(false, wo);
    if (!ueberschrift.empty()) AddStdUeberschrift(ueberschrift, true, wo, false);
    if (!anmerkung.empty()) AddStdAnmerkung(anmerkung, wo);
    AddStdKapitel(caption, Einstellungen, Zusatzfeld, Zusatzfeldhint1, varZusatzfeld1, Zusatzfeldhint2,
                  varZusatzfeld2, OnClick, wo, auf, ueberschrift);
}

// Adds the button first and the group record second. The button thereby keeps the outer level and
// group, while the Gruppe record opens the next level for everything up to AddStdEndGruppe. Each
// call needs its matching AddStdEndGruppe, or the elements that follow stay one level too deep.
void TRechtsCtrlBasis::AddStdGruppe(const String& caption, const String& captionkurz, bool fett,
                                    const TNotifyEvent& OnZurueck, const String& Zusatzfeldhint,
                                    enumRechtsCtrlFeldTyp Zusatzfeld, bool* varZusatzfeld,
                                    const TNotifyEvent& OnClick) {
    const String& kurz = captionkurz.empty() ? caption : captionkurz;
    // Built like the button of a chapter: bold flag, two characters for the field type, then the
    // hint. Bold with type 12 and the hint "Info" gives "112Info".
    Add(eRechtsCtrlEinstellungenMitte, varZusatzfeld, eRechtsCtrlBoolean, 0, eRechtsCtrlPanel, caption,
        eRechtsCtrlGruppeBtn, eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick,
        String(fett ? u"1" : u"-") + ZweiStellen(Integer(Zusatzfeld)) + Zusatzfeldhint);
    // The handler for going back sits in the OnExit slot of the group record. Add splits the
    // Zusatz text into the state "zu" and the short title.
    Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, caption, eRechtsCtrlGruppe,
        eRechtsCtrlLayoutStd, true, true, OnZurueck, kKein, kKein, u"zu," + kurz);
}

// Variant of AddStdGruppe with a link label in place of the button. The group can start open here,
// and its record gets no handler for going back.
void TRechtsCtrlBasis::AddStdGruppeLink(const String& caption, const String& captionkurz, bool auf,
                                        const TNotifyEvent& OnClick) {
    const String& kurz = captionkurz.empty() ? caption : captionkurz;
    Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlLabel, caption, eRechtsCtrlGruppeLink,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick, String());
    Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, caption, eRechtsCtrlGruppe,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, kKein, String(auf ? u"auf" : u"zu") + u"," + kurz);
}

// Closes the current group with a link back to the surrounding level. The link is added before the
// EndGruppe record because that record lowers the level and the link still belongs inside the
// group.
void TRechtsCtrlBasis::AddStdEndGruppe() {
    AddStdAbsatz(false, eRechtsCtrlEinstellungenMitte);
    // The paragraph just added carries the level of the group being closed, which saves computing
    // it from the area's counter.
    Integer tiefe = arr.back().Ebene;
    String ziel = hauptUeberschriftKurz;
    // Searches backwards for the nearest group one level further out. When a level 2 group is
    // closed, the preceding Gruppe record with level 1 supplies the short title. When a level 1
    // group is closed there is no group with level 0, so the panel's own short title stays.
    for (Integer i = Integer(arr.size()) - 1; i >= 0; --i) {
        if (arr[i].Feldattribut == eRechtsCtrlGruppe && arr[i].Ebene == tiefe - 1) {
            ziel = arr[i].CaptionKurz;
            break;
        }
    }
    AddStdInternLink(Uebersetze(u"zurück zu ") + ziel, [this](TObject* s) { GruppenSchalterZurueckOnClick(s); },
                     u"Abstand", eRechtsCtrlEinstellungenMitte);
    Add(eRechtsCtrlEinstellungenMitte, nullptr, eRechtsCtrlString, 0, eRechtsCtrlPanel, String(), eRechtsCtrlEndGruppe,
        eRechtsCtrlLayoutStd, true, true, kKein, kKein, kKein, String());
}

// --- list elements

void TRechtsCtrlBasis::AddStdCheckListBox(const String& elemente, String* varstring, const TNotifyEvent& OnClick,
                                          Integer spalten, enumRechtsCtrlWo wo) {
    // More than one column selects the box type, otherwise the grid type is used. The box gets one
    // additional column when MinMax() returns 1, so a request for 2 columns is stored as "3"; the
    // grid's count is not changed.
    bool box = spalten > 1;
    Integer n = spalten;
    if (box && MinMax() == 1) ++n;
    Add(wo, varstring, eRechtsCtrlString, 0, box ? eRechtsCtrlChecklistBox : eRechtsCtrlChecklistGrid, elemente,
        eRechtsCtrlStd, eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnClick, IntToStr(n));
}

void TRechtsCtrlBasis::AddStdListBox(const String& elemente, String* varstring, const TNotifyEvent& OnClick,
                                     Integer spalten, enumRechtsCtrlWo wo) {
    Add(wo, varstring, eRechtsCtrlString, 0, eRechtsCtrlListBox, elemente, eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, IntToStr(spalten));
}

// Starts without rows. They are added by AddStdEditgridItem, which needs the ID of this record.
void TRechtsCtrlBasis::AddStdEditgrid(const TNotifyEvent& OnClick, Integer spalten, enumRechtsCtrlWo wo) {
    Add(wo, nullptr, eRechtsCtrlString, 0, eRechtsCtrlEditgrid, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd, true,
        true, kKein, kKein, OnClick, IntToStr(spalten));
}

void TRechtsCtrlBasis::AddStdListboxHochrunter(const String& caption, String* sneu, const TNotifyEvent& OnChange) {
    // The OnChange parameter goes into the OnExit slot of the record, while the check-list variant
    // below puts its own into OnClick.
    Add(eRechtsCtrlEinstellungenMitte, sneu, eRechtsCtrlString, 0, eRechtsCtrlLabelListBox, caption, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, OnChange, kKein, kKein, u"HR");
}

void TRechtsCtrlBasis::AddStdChecklistboxHochrunter(const String& caption, String* sneu,
                                                    const TNotifyEvent& OnChange) {
    Add(eRechtsCtrlEinstellungenMitte, sneu, eRechtsCtrlString, 0, eRechtsCtrlLabelChecklistBox, caption,
        eRechtsCtrlStd, eRechtsCtrlLayoutStd, true, true, kKein, kKein, OnChange, u"HR");
}

void TRechtsCtrlBasis::AddStdControlList(String* elemente, Integer Nr, const TNotifyEvent& OnClick,
                                         enumRechtsCtrlWo wo) {
    Add(wo, elemente, eRechtsCtrlString, 0, eRechtsCtrlControlList, String(), eRechtsCtrlStd, eRechtsCtrlLayoutStd,
        true, true, kKein, kKein, OnClick, IntToStr(Nr));
}

void TRechtsCtrlBasis::AddLogSpalteneinstellung(const String& salle, String* sneu, bool PanelGroup,
                                                const TNotifyEvent& OnChange, const TNotifyEvent& OnReset1,
                                                const TNotifyEvent& OnReset2) {
    // The complete list of columns is kept in Caption, and the variable receives the user's
    // selection. The links for emptying and resetting follow directly behind; a reset link appears
    // only if its handler is set.
    Add(eRechtsCtrlEinstellungenMitte, sneu, eRechtsCtrlString, 0, eRechtsCtrlDoppelListBox, salle, eRechtsCtrlStd,
        eRechtsCtrlLayoutStd, true, true, kKein, OnChange, kKein, PanelGroup ? u"1" : u"");
    AddStdInternLink(Uebersetze(u"rechte Liste leeren"), [this](TObject* s) { DoppelListeRechtsLeerenOnClick(s); },
                     u"rechts", eRechtsCtrlEinstellungenMitte);
    if (OnReset1)
        AddStdInternLink(Uebersetze(u"auf Standardeinstellung zurücksetzen"), OnReset1, u"rechts",
                         eRechtsCtrlEinstellungenMitte);
    if (OnReset2)
        AddStdInternLink(Uebersetze(u"auf bisherige Einstellung zurücksetzen"), OnReset2, u"rechts",
                         eRechtsCtrlEinstellungenMitte);
}

namespace {

bool IstCheckliste(const TRechtsCtrlRec& r) {
    return r.Feldtyp == eRechtsCtrlChecklistBox || r.Feldtyp == eRechtsCtrlChecklistGrid;
}

// The position (from 0) of the first check-list item equal to caption, -1 when none. The walk
// takes at most as many items as the bound string has characters.
Integer FindeItem(const String& Caption, const String& wert, const String& caption) {
    // Items are separated at a comma followed by a quote, so a name may contain commas. With the
    // caption text "A","B, C" and the value "10", a search for B, C first cuts off "A", then
    // compares the rest without its quotes and returns 1.
    StringView rest = Caption;
    // Limiting the walk by the length of wert guarantees that a returned position is a valid index
    // into the value string.
    for (Integer p = 0; p < Integer(wert.size()); ++p) {
        size_t k = rest.find(u",\"");
        StringView item = k == StringView::npos ? rest : rest.substr(0, k);
        String ohne;
        for (Char ch : item)
            if (ch != u'"') ohne += ch;
        if (ohne == caption) return p;
        if (k == StringView::npos) break;
        // Skips the comma and the opening quote of the next item; the closing quote is dropped by
        // the character filter above.
        rest = rest.substr(k + 2);
    }
    return -1;
}

}  // namespace

// Appends one item to a check list. Names in Caption, states in the bound string and the flags in
// itemenabled and itemvisible are parallel, so the same position must mean the same item in all of
// them. Adding "A" checked and then "B" unchecked to an empty list gives the value "10". An ID
// that is invalid or not a check list is ignored.
void TRechtsCtrlBasis::AddStdCheckListBoxItem(Integer ID, const String& caption, bool checked, bool enabled,
                                              bool visible) {
    if (!GueltigeID(ID) || !IstCheckliste(arr[ID])) return;
    TRechtsCtrlRec& r = arr[ID];
    String* wert = static_cast<String*>(r.varpointer);
    if (r.Caption.empty()) {
        r.Caption = u"\"" + caption + u"\"";
        // The first item of an empty list discards whatever the variable held before; otherwise
        // old states would stand in front of the new ones and shift every position.
        if (wert) wert->clear();
    } else {
        r.Caption += u",\"" + caption + u"\"";
    }
    if (wert) *wert += checked ? u'1' : u'0';
    r.itemenabled += enabled ? u'1' : u'0';
    r.itemvisible += visible ? u'1' : u'0';
}

// Changes the state of one item in the bound variable and then has the control refreshed. Unknown
// names and lists without a variable are ignored.
void TRechtsCtrlBasis::UpdateStdCheckListBoxItemChecked(Integer ID, const String& caption, bool wert) {
    if (!GueltigeID(ID) || !IstCheckliste(arr[ID])) return;
    String* v = static_cast<String*>(arr[ID].varpointer);
    if (!v) return;
    Integer p = FindeItem(arr[ID].Caption, *v, caption);
    if (p < 0) return;
    (*v)[p] = wert ? u'1' : u'0';
    // The element is identified by the address of its variable, not by its ID.
    UpdateElement(v);
}

void TRechtsCtrlBasis::UpdateStdCheckListBoxItemCaption(Integer ID, const String& altcaption,
                                                       const String& neucaption) {
    if (!GueltigeID(ID) || !IstCheckliste(arr[ID])) return;
    // States and flags are found by position, so renaming leaves them valid as long as the number
    // and order of the items do not change. The replacement is applied to the whole list text, not
    // to one isolated item.
    arr[ID].Caption = oStrings->strErsetze(arr[ID].Caption, altcaption, neucaption);
    UpdateElement(arr[ID].varpointer);
}

// Leaves wert unchanged when the ID, the list or the item does not fit, so the caller can preset a
// default. GetStdCheckListBoxItem uses this and returns false in those cases.
void TRechtsCtrlBasis::GetStdCheckListBoxItemChecked(Integer ID, const String& caption, bool& wert) {
    if (!GueltigeID(ID) || !IstCheckliste(arr[ID])) return;
    const String* v = static_cast<const String*>(arr[ID].varpointer);
    if (!v) return;
    Integer p = FindeItem(arr[ID].Caption, *v, caption);
    if (p >= 0) wert = (*v)[p] == u'1';
}

bool TRechtsCtrlBasis::GetStdCheckListBoxItem(Integer ID, const String& caption) {
    bool b = false;
    GetStdCheckListBoxItemChecked(ID, caption, b);
    return b;
}

// Appends a row to an edit grid: the name goes into Caption as a quoted item, the value into
// varts. Both grow together, so row j has the same index in each. The value list is created with
// the first row.
void TRechtsCtrlBasis::AddStdEditgridItem(Integer ID, const String& caption, const String& wert) {
    if (!GueltigeID(ID) || arr[ID].Feldtyp != eRechtsCtrlEditgrid) return;
    TRechtsCtrlRec& r = arr[ID];
    if (!r.varts) r.varts.emplace();
    r.Caption += (r.Caption.empty() ? u"\"" : u",\"") + caption + u"\"";
    r.varts->push_back(wert);
}

// Looks up the first row with the given name and copies its value. If the row or its value does
// not exist, wert keeps what the caller put in.
void TRechtsCtrlBasis::GetStdEditgridItem(Integer ID, const String& caption, String& wert) {
    if (!GueltigeID(ID) || arr[ID].Feldtyp != eRechtsCtrlEditgrid) return;
    const TRechtsCtrlRec& r = arr[ID];
    std::vector<String> items = KommaListe(r.Caption);
    for (size_t j = 0; j < items.size(); ++j) {
        if (items[j] != caption) continue;
        if (r.varts && j < r.varts->size()) wert = (*r.varts)[j];
        return;
    }
}

// --- handles on the element added last

Integer TRechtsCtrlBasis::GetLastID() const {
    // Returns the record the caller regards as the last element. Builders for groups and chapters
    // append two records, and later settings belong to the button or link of a group but to the
    // Kapitel record of a chapter. With 8 records, a Gruppe at 7 and its button at 6, the result
    // is 6. The value 0 means that nothing has been added yet.
    Integer n = Integer(arr.size());
    if (n == 0) return 0;
    Integer r = n - 1;
    if (r > 0 && arr[r].Feldattribut == eRechtsCtrlGruppe &&
        (arr[r - 1].Feldattribut == eRechtsCtrlGruppeBtn || arr[r - 1].Feldattribut == eRechtsCtrlGruppeLink))
        r = n - 2;
    if (r > 0 && arr[r].Feldattribut == eRechtsCtrlKapitelBtn && arr[r - 1].Feldattribut == eRechtsCtrlKapitel)
        r = n - 2;
    return r;
}

// Sets the visibility of the last element together with a companion record that would otherwise
// remain on its own.
void TRechtsCtrlBasis::SetLastAddVisible(bool v) {
    Integer r = GetLastID();
    if (!GueltigeID(r) || r == 0) return;
    arr[r].visible = v;
    // When the link stands directly behind a double list box, as the first link of
    // AddLogSpalteneinstellung does, the box follows its visibility.
    if (arr[r].Feldattribut == eRechtsCtrlInternLink && arr[r - 1].Feldtyp == eRechtsCtrlDoppelListBox)
        arr[r - 1].visible = v;
    // The record in front is the label that AddStdComboauswahlBreit adds for the caption.
    if (arr[r].Feldtyp == eRechtsCtrlComboauswahl) arr[r - 1].visible = v;
}

void TRechtsCtrlBasis::SetLastAddEnabled(bool e) {
    Integer r = GetLastID();
    if (GueltigeID(r) && r > 0) arr[r].enabled = e;
}

void TRechtsCtrlBasis::SetLastAddCheckListBoxItemEnabled(bool e) {
    Integer r = GetLastID();
    if (!GueltigeID(r) || r == 0) return;
    arr[r].enabled = e;
    // The number of names gives the last item: with three items k is 3 and the flag at index 2
    // changes. The comparison with itemenabled matters because items passed directly to
    // AddStdCheckListBox do not create flags.
    size_t k = KommaListe(arr[r].Caption).size();
    if (k > 0 && k <= arr[r].itemenabled.size()) arr[r].itemenabled[k - 1] = e ? u'1' : u'0';
}

void TRechtsCtrlBasis::SetLastAddInfo(const String& s) {
    Integer r = GetLastID();
    if (GueltigeID(r) && r > 0) arr[r].Infotext = s;
}

void TRechtsCtrlBasis::SetLastAddImage(const String& aktiv, const String& inaktiv) {
    Integer r = GetLastID();
    if (!GueltigeID(r) || r == 0) return;
    arr[r].Imagename_aktiv = aktiv;
    arr[r].Imagename_inaktiv = inaktiv;
}

// Ties an existing element to a group by its ID; an invalid element ID is ignored, while GruppenID
// is stored as it is.
void TRechtsCtrlBasis::AddGruppenSchalter(Integer Element, Integer GruppenID) {
    if (GueltigeID(Element)) arr[Element].MitGruppenschalter_ID = GruppenID;
}

void TRechtsCtrlBasis::InfoSymbolMouseEnter(TObject*) {}

void TRechtsCtrlBasis::InfoSymbolMouseLeave(TObject*) {
    if (Form_PanelInfoTextHint) Form_PanelInfoTextHint->SetVisible(false);
}

void TRechtsCtrlBasis::InfoGrossClick(TObject*) {
    // Needs both a target and an installed hook; if either is absent, the click has no effect.
    if (!Infodatei.empty() && MessageDialogHooks().Go2Internet) MessageDialogHooks().Go2Internet(Infodatei);
}

// --- change test

bool TRechtsCtrlBasis::ArrGeaendert() const {
    // Tells whether the list differs from the state saved by SichereArr. Differing sizes settle it
    // at once and also make the index access into altarr valid in the loop.
    if (altarr.size() != arr.size()) return true;
    for (size_t i = 0; i < arr.size(); ++i) {
        const TRechtsCtrlRec& a = arr[i];
        const TRechtsCtrlRec& b = altarr[i];
        // Variables are compared by address, so a changed value alone does not count as a change.
        // Handlers, info texts and item flags are not compared either; a new field in the record
        // that affects the display has to be added here.
        if (a.wo != b.wo || a.varpointer != b.varpointer || a.vartype != b.vartype || a.maxlaenge != b.maxlaenge ||
            a.Feldtyp != b.Feldtyp || a.Caption != b.Caption || a.Layout != b.Layout ||
            a.Feldattribut != b.Feldattribut || a.enabled != b.enabled || a.visible != b.visible ||
            a.Imagename_inaktiv != b.Imagename_inaktiv || a.Zusatz != b.Zusatz || a.Maskiert != b.Maskiert)
            return true;
    }
    // Equal records are not enough: a changed MinMax() value counts as a change too.
    return altminmax != MinMax();
}

// --- entry texts of recent settings and search hits

String TRechtsCtrlBasis::GetElementText(Integer ID, const String& Praefix) const {
    // Builds the entry text that GetElementPfad takes apart again, so both must agree on the
    // format. A group or chapter yields its caption and ID, such as "Anzeige[9]". Another element
    // yields the nearest enclosing heading, with the prefix in front if there is one, such as
    // "Farbe[Anzeige/9]".
    if (!GueltigeID(ID)) return String();
    String s;
    const TRechtsCtrlRec& e = arr[ID];
    if (e.Feldattribut == eRechtsCtrlGruppe || e.Feldattribut == eRechtsCtrlKapitel) {
        s = e.Caption + u"[" + IntToStr(ID) + u"]";
    } else {
        Integer k = -1, g = -1;
        // Walks back to the nearest chapter and the nearest group. A paragraph met before any
        // chapter sets k to 0, which means that the element stands outside a chapter and prevents
        // an earlier one from being taken.
        for (Integer i = ID; i >= 0; --i) {
            if (k == -1 && arr[i].Feldattribut == eRechtsCtrlKapitel) k = i;
            if (k == -1 && arr[i].Feldattribut == eRechtsCtrlAbsatz) k = 0;
            if (g == -1 && arr[i].Feldattribut == eRechtsCtrlGruppe) g = i;
            if (k != -1 && g != -1) break;
        }
        if (k == -1 && g == -1) return String();
        // The larger index is the heading closer to the element. With a group at 4 and a chapter
        // at 9 the chapter wins; after a paragraph k is 0, and the group at 4 is used.
        Integer t = std::max(k, g);
        s = Praefix.empty() ? arr[t].Caption + u"[" + IntToStr(t) + u"]"
                            : Praefix + u"[" + arr[t].Caption + u"/" + IntToStr(t) + u"]";
    }
    return OhneFett(s);
}

// Splits an entry text into display captions and the ID of its target. The form without a slash
// names a group or chapter itself, the form with a slash an element below one. Details such as the
// enclosing group come from arr, so the records the ID refers to must still be loaded. GueltigeID
// guards against numbers outside the list.
void TRechtsCtrlBasis::GetElementPfad(const String& Text, TZuletztBesuchtRec& Rec) const {
    ToStrings& st = *oStrings;
    Rec.anzeigecaption2.clear();
    String s = st.strAb(Text, u"[", false);
    String vor = st.strBis(Text, u"[", false);
    // Reduces a caption to its bold part if it has one, and otherwise returns it as it is.
    auto fettTeil = [&](const String& c) {
        return c.find(u"<b>") != String::npos ? st.strZwischen(c, u"<b>", u"</b>", false) : c;
    };
    auto gruppeVor = [&](Integer i) -> Integer {
        for (Integer j = i; j >= 0; --j)
            if (arr[j].Feldattribut == eRechtsCtrlGruppe) return j;
        return -1;
    };
    if (s.find(u'/') == String::npos) {
        Rec.grknr = st.StrToInt_(st.strBis(s, u"]", false));
        Rec.anzeigecaption_alt = vor;
        Rec.anzeigecaption1 = vor;
        Rec.grkcaption = vor;
        if (GueltigeID(Rec.grknr) && arr[Rec.grknr].Feldattribut == eRechtsCtrlKapitel) {
            // A chapter title alone may be ambiguous, so the enclosing group is added: in
            // parentheses in anzeigecaption_alt, and as a separate second line in anzeigecaption2.
            Integer g = gruppeVor(Rec.grknr);
            if (g >= 0) {
                String c = fettTeil(arr[g].Caption);
                Rec.anzeigecaption_alt += u" (" + c + u")";
                Rec.anzeigecaption2 = c;
            }
        }
        if (GueltigeID(Rec.grknr) && arr[Rec.grknr].Feldattribut == eRechtsCtrlGruppe) {
            const String& C = arr[Rec.grknr].Caption;
            bool fett = C.find(u"<b>") != String::npos;
            // Group captions can mark their actual name in bold. If the text also contains the
            // translated word for "eingestellt", the second caption becomes a fixed term;
            // otherwise it is the text behind the bold part. Quotes are removed for the two
            // separate captions.
            if (fett && C.find(Uebersetze(u"eingestellt")) != String::npos) {
                Rec.anzeigecaption_alt = st.strZwischen(C, u"<b>", u"</b>", false);
                Rec.anzeigecaption1 = st.strErsetze(Rec.anzeigecaption_alt, u"\"", u"");
                Rec.anzeigecaption2 = Uebersetze(u"Themenbereich");
            } else if (fett) {
                String b = st.strZwischen(C, u"<b>", u"</b>", false);
                String r = st.strAb(C, u"</b>", false);
                Rec.anzeigecaption_alt = b + u" " + r;
                Rec.anzeigecaption1 = st.strErsetze(b, u"\"", u"");
                Rec.anzeigecaption2 = st.strErsetze(r, u"\"", u"");
            }
        }
    } else {
        Rec.grkcaption = st.strBis(s, u"/", false);
        // A heading such as "Karten: Farben" is shortened to "Karten" for display, while
        // grkcaption keeps the text up to the slash.
        String c = Rec.grkcaption.find(u':') != String::npos ? st.strBis(Rec.grkcaption, u":", false) : Rec.grkcaption;
        Rec.anzeigecaption_alt = vor + u" [" + c + u"]";
        Rec.anzeigecaption1 = vor;
        Rec.anzeigecaption2 = c;
        String n = st.strAb(s, u"/", false);
        // The heading itself may contain one slash. From "Ein/Aus/9]" the first cut leaves
        // "Aus/9]" and this second one "9]", so the number can still be read.
        if (n.find(u'/') != String::npos) n = st.strAb(n, u"/", false);
        Rec.grknr = st.StrToInt_(st.strBis(n, u"]", false));
        if (GueltigeID(Rec.grknr) && arr[Rec.grknr].Feldattribut == eRechtsCtrlKapitel) {
            String c2 = fettTeil(arr[Rec.grknr].Caption);
            Integer g = gruppeVor(Rec.grknr);
            // For a chapter inside a group the second caption is replaced by the path, as in
            // "Anzeige > Farben".
            if (g >= 0) Rec.anzeigecaption2 = fettTeil(arr[g].Caption) + u" > " + c2;
        }
    }
    size_t dp = Rec.anzeigecaption1.find(u':');
    // Removes a colon at the end of the first caption, so "Farbe:" is shown as "Farbe". The
    // variant in anzeigecaption_alt keeps it.
    if (dp != String::npos && dp + 1 == Rec.anzeigecaption1.size()) Rec.anzeigecaption1.pop_back();
    // Without a valid ID, haupt keeps its previous value, so the caller should pass a freshly
    // initialised record.
    if (GueltigeID(Rec.grknr)) Rec.haupt = arr[Rec.grknr].Feldattribut == eRechtsCtrlGruppe;
    Rec.RegEintrag = Text;
}

// --- the settings index

namespace {

// Returns the translated name of a module's area. The table is indexed by the enum value, so its
// order has to follow the enum; values from 20 on fall back to the first name.
String BereichCaption(enumHauptModul m) {
    static const char16_t* const kNamen[20] = {
        u"allgemein", u"Startseite und Programmeinstellungen", u"Web-QSO-Austausch", u"allgemein",
        u"QSL-Übersicht", u"QSL-Bibliotheken", u"Chat-Fenster", u"Sat-Fenster", u"Dateneditoren",
        u"Datenabgleich", u"allgemeine Einstellungen für QSO-Listen", u"QSO-Eingabe", u"LogCheck",
        u"Updatefenster", u"DX-Alarm", u"Diplomauswertugen", u"Statistikfenster", u"QSL-Label", u"Karten",
        u"Conteste"};
    return Uebersetze(Integer(m) < 20 ? kNamen[m] : kNamen[0]);
}

}  // namespace

// Rebuilds the search index from arr. Each line has eight parts separated by semicolons: module
// number, area name, group number, group caption, chapter number, chapter caption, record ID and
// the text in upper case. A search must therefore convert its term to upper case too. Values are
// read at the time of the call, so later changes need a new build.
void TRechtsCtrlBasis::AufbauTsElemente() {
    if (tsElemente)
        tsElemente->Clear();
    else
        tsElemente = std::make_unique<TStringList>();
    ToStrings& st = *oStrings;
    const String zuletzt = Uebersetze(u"Meine letzten Einstellungen");
    const String bereich = BereichCaption(ModulIndex);
    TStringList teile;
    for (Integer i = 0; i < Integer(arr.size()); ++i) {
        const TRechtsCtrlRec& e = arr[i];
        // The search field would otherwise find its own input. The test against 0 covers the case
        // that no such field has been registered.
        if (i == ID_Suche_Suchfeld && ID_Suche_Suchfeld != 0) continue;
        if (e.Caption == zuletzt) continue;
        // The lists of search hits and recent settings repeat texts from other elements, so
        // indexing them would make results lead back to the result lists.
        if (e.varpointer && (e.varpointer == &ssuchergebnis_Akt || e.varpointer == &ssuchergebnis_Funktionen ||
                             e.varpointer == &ssuchergebnis_Weitere || e.varpointer == &szuletztbesucht))
            continue;
        if (e.Feldtyp == eRechtsCtrlFeldtypNone || e.Feldtyp == eRechtsCtrlImage ||
            e.Feldtyp == eRechtsCtrlVirtImage || e.Feldtyp == eRechtsCtrlShape)
            continue;
        // The button of a group repeats the Caption of its Gruppe record and would produce the
        // same entry twice. Chapter buttons are represented by their Kapitel record in the same
        // way.
        if (e.Feldattribut == eRechtsCtrlFeldAttributNone || e.Feldattribut == eRechtsCtrlGruppeBtn ||
            e.Feldattribut == eRechtsCtrlEndGruppe || e.Feldattribut == eRechtsCtrlKapitelBtn)
            continue;
        String kapitel = e.KapitelCaption.size() > 255 ? e.KapitelCaption.substr(0, 255) : e.KapitelCaption;
        String praefix = IntToStr(Integer(ModulIndex)) + u";" + bereich + u";" + IntToStr(e.GruppeNr) + u";" +
                         e.GruppeCaption + u";" + IntToStr(e.KapitelNr) + u";" + kapitel + u";" + IntToStr(i) +
                         u";";
        auto indexiere = [&](const String& text) {
            String t = st.trim(text);
            // Very short texts are dropped, which also keeps flag strings such as "b" or "HR" from
            // Zusatz out of the index.
            if (t.size() <= 2) return;
            // Quoted lists are split so that each item gets its own line. A single quoted item
            // does not contain this separator and takes the other branch, where its quotes are
            // removed.
            if (t.find(u"\",\"") != String::npos) {
                teile.SetCommaText(t);
                // Texts with a semicolon are left out in both branches, because the character
                // separates the parts of an index line.
                for (Integer k = 0; k < teile.Count(); ++k)
                    if (teile[k].find(u';') == String::npos) tsElemente->Add(praefix + st.AnsiUpperCase(teile[k]));
            } else if (t.find(u';') == String::npos) {
                tsElemente->Add(praefix + st.AnsiUpperCase(st.strErsetze(t, u"\"", u"")));
            }
        };
        indexiere(e.Caption);
        indexiere(e.Zusatz);
        // A masked value (a password) is never indexed.
        if (e.vartype == eRechtsCtrlString && e.varpointer && !e.Maskiert) {
            // An exception while reading a value is logged and skips just that value; the
            // remaining records are still indexed.
            try {
                indexiere(*static_cast<const String*>(e.varpointer));
            } catch (const std::exception&) {
                ProtokolliereAusnahme(u"TRechtsCtrlBasis.AufbauTsElemente");
            }
        }
    }
}

// Appends the index lines to ts without clearing it, so existing lines stay. Before the first
// AufbauTsElemente nothing is added.
void TRechtsCtrlBasis::GetTsElemente(TStringList& ts) const {
    if (!tsElemente) return;
    for (Integer i = 0; i < tsElemente->Count(); ++i) ts.Add((*tsElemente)[i]);
}
