// QSO entry window layout settings of the logbook record: panes per place and mode, splitter
// positions (standard mode in the record, the other modes in the registry), window position and
// scaling.
#include "tables/projects/project_base.h"

#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project_texte.h"

#include <cstring>

using kv::detail::Txt;
using kv::detail::SetTxt;

namespace {

// Compares as Byte, so an enum made from a stray number above eLELayoutXPress is refused before it
// can select a field.
bool ModeOk(enumLELayoutMode m) { return Byte(m) <= Byte(eLELayoutXPress); }
// Meant for the two registry modes only. The standard mode would get "x" too, so callers must
// branch it off first.
const char16_t* ModeEndung(enumLELayoutMode m) { return m == eLELayoutPapier ? u"p" : u"x"; }

// Low byte first, read singly, so the address may be odd: the bytes 0x2C 0x01 give 300.
Word Lies16(const Byte* p) { return Word(p[0] | p[1] << 8); }
// Stores the low 16 bits only. Lies16 reads them back unsigned, so -1 returns as 65535 and 70000
// as 4464.
void Schreibe16(Byte* p, Integer w) {
    p[0] = Byte(w & 0xFF);
    p[1] = Byte((w >> 8) & 0xFF);
}

// Without a registered hook the answer is 0, which callers cannot tell from a stored 0.
Word RegistryLies(const String& name, Integer code) {
    const auto& h = ProjectRecHooks();
    return h.LeseSplitterAusRegistry ? h.LeseSplitterAusRegistry(name, code) : Word(0);
}
// Without a registered hook the value is dropped silently.
void RegistrySchreibe(const String& name, Integer code, Integer wert) {
    const auto& h = ProjectRecHooks();
    if (h.SpeicherSplitterInRegistry) h.SpeicherSplitterInRegistry(name, code, wert);
}

// The logbook as the settings object sees it, for the own call sign.
class TSetupSicht : public ISetupProjekt {
public:
    // Keeps a reference and no copy, so the view must not outlive the record. ErzwingtEng builds
    // it on the stack for a single call.
    explicit TSetupSicht(const TRecProject& r) : r_(r) {}
    String abweichendesRufzeichen() const override { return AnsiToString(r_.abweichendesRufzeichen.view()); }
    Byte aktlbmode() const override { return r_.aktlbmode; }
    Integer autore() const override { return r_.autore; }
    String VorgabeEigLoc() const override { return AnsiToString(r_.LogVorgabe.L_.amEigLoc.view()); }

private:
    const TRecProject& r_;
};

// Whether the own call is in the list of calls that always get the narrow window.
bool ErzwingtEng(const TRecProject& r) {
    const auto& h = ProjectRecHooks();
    const String liste = h.LEFensterEngRufzeichen ? h.LEFensterEngRufzeichen() : String();
    // Without a list or a settings object nothing is forced, and the stored setting alone decides.
    if (liste.empty() || !oSetups) return false;
    TSetupSicht sicht(r);
    // Trimmed and in upper case, as each word of the list is raised too, so the comparison ignores
    // case.
    const String call = UpperCase(Trim(oSetups->GetGlobCall(false, false, &sicht)));
    if (call.empty()) return false;
    String wort;
    // Runs one step past the end and supplies a comma there, so that the last word is compared as
    // well. With "A1, B2" the comma ends A1, the blank ends an empty word that is skipped, and the
    // extra step ends B2.
    for (size_t i = 0; i <= liste.size(); ++i) {
        const char16_t ch = i < liste.size() ? liste[i] : u',';
        if (ch == u',' || ch == u';' || ch == u' ') {
            if (!wort.empty() && UpperCase(wort) == call) return true;
            wort.clear();
        } else {
            wort += ch;
        }
    }
    return false;
}
}  // namespace

// ---- panes ----

Byte LEFenster2byte(enumLEFenster f) {
    // The position is the enum value, the entry the code kept in the record and used as registry
    // code. The codes do not follow the enum order, so inserting an enum value in the middle needs
    // a matching entry here, or panes already saved would change their meaning. Values beyond the
    // table get 6. A new pane also needs its case in Byte2LEFenster.
    static const Byte codes[] = {6, 0, 1, 7, 8, 3, 2, 5, 4, 9, 10, 11, 13};
    return Byte(f) < sizeof(codes) ? codes[Byte(f)] : Byte(6);
}

// Reads the stored codes back. Codes 0 and 6 are written by LEFenster2byte but have no case here,
// so they come back as efNone, just as unknown numbers do.
enumLEFenster Byte2LEFenster(Byte b) {
    switch (b) {
    case 1: return efLog;
    case 2: return efStat;
    case 3: return efCluster;
    case 4: return efKarte;
    case 5: return efSat;
    case 7: return efRunde;
    case 8: return efWeitere;
    case 9: return efQuickCheck;
    case 10: return efSchnelleingabe;
    case 11: return efWebBrowserHaupt1;
    case 13: return efWebBrowserHaupt2;
    default: return efNone;
    }
}

// Picks one of three record members by layout mode and returns its address inside the record. Null
// means that there is no logbook record or the mode is invalid; the setters then do nothing and
// the getters answer a neutral value. The pointer is for immediate use, since it is tied to the
// current record.
Byte* TdbProjectBase::ModeFeld(Byte TRecProject::*std, Byte TRecProject::*papier, Byte TRecProject::*xpress,
                               enumLELayoutMode lbmode) {
    TRecProject* r = Logbuch(false);
    if (!r || !ModeOk(lbmode)) return nullptr;
    return &(r->*(lbmode == eLELayoutStd ? std : lbmode == eLELayoutPapier ? papier : xpress));
}

const Byte* TdbProjectBase::ModeFeld(Byte TRecProject::*std, Byte TRecProject::*papier, Byte TRecProject::*xpress,
                                     enumLELayoutMode lbmode) const {
    // Shares the mode choice with the writable version; the result is const again, so the const
    // getters cannot write through it.
    return const_cast<TdbProjectBase*>(this)->ModeFeld(std, papier, xpress, lbmode);
}

// The record holds the pane code, not the enum value, so both directions must pass through the two
// conversion functions. The three members have to be given in the order Std, Papier, XPress,
// because all have the same type and the compiler would accept a swap.
enumLEFenster TdbProjectBase::LEAnzeigeUnten1(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten1Std, &TRecProject::LEAnzeigeUnten1Papier, &TRecProject::LEAnzeigeUnten1XPress, lbmode);
    return b ? Byte2LEFenster(*b) : efNone;
}
void TdbProjectBase::setLEAnzeigeUnten1(enumLEFenster fenster, enumLELayoutMode lbmode) {
    // The declaration in the if writes only when ModeFeld found a field; otherwise the call has no
    // effect.
    if (Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten1Std, &TRecProject::LEAnzeigeUnten1Papier, &TRecProject::LEAnzeigeUnten1XPress, lbmode)) *b = LEFenster2byte(fenster);
}
enumLEFenster TdbProjectBase::LEAnzeigeUnten2(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten2Std, &TRecProject::LEAnzeigeUnten2Papier, &TRecProject::LEAnzeigeUnten2XPress, lbmode);
    return b ? Byte2LEFenster(*b) : efNone;
}
void TdbProjectBase::setLEAnzeigeUnten2(enumLEFenster fenster, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten2Std, &TRecProject::LEAnzeigeUnten2Papier, &TRecProject::LEAnzeigeUnten2XPress, lbmode)) *b = LEFenster2byte(fenster);
}
// The three lower panes are stored separately and nothing here stops the same pane from being
// entered twice; a caller who wants them distinct has to ensure it.
enumLEFenster TdbProjectBase::LEAnzeigeUnten3(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten3Std, &TRecProject::LEAnzeigeUnten3Papier, &TRecProject::LEAnzeigeUnten3XPress, lbmode);
    return b ? Byte2LEFenster(*b) : efNone;
}
void TdbProjectBase::setLEAnzeigeUnten3(enumLEFenster fenster, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::LEAnzeigeUnten3Std, &TRecProject::LEAnzeigeUnten3Papier, &TRecProject::LEAnzeigeUnten3XPress, lbmode)) *b = LEFenster2byte(fenster);
}
enumLEFenster TdbProjectBase::LEAnzeigerechts1(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEAnzeigerechts1Std, &TRecProject::LEAnzeigeRechts1Papier, &TRecProject::LEAnzeigeRechts1XPress, lbmode);
    return b ? Byte2LEFenster(*b) : efNone;
}
void TdbProjectBase::setLEAnzeigerechts1(enumLEFenster fenster, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::LEAnzeigerechts1Std, &TRecProject::LEAnzeigeRechts1Papier, &TRecProject::LEAnzeigeRechts1XPress, lbmode)) *b = LEFenster2byte(fenster);
}
enumLEFenster TdbProjectBase::LEAnzeigerechts2(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEAnzeigeRechts2Std, &TRecProject::LEAnzeigeRechts2Papier, &TRecProject::LEAnzeigeRechts2XPress, lbmode);
    return b ? Byte2LEFenster(*b) : efNone;
}
void TdbProjectBase::setLEAnzeigerechts2(enumLEFenster fenster, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::LEAnzeigeRechts2Std, &TRecProject::LEAnzeigeRechts2Papier, &TRecProject::LEAnzeigeRechts2XPress, lbmode)) *b = LEFenster2byte(fenster);
}
// Stored per mode, unlike splittervh_rechts, which has a single field for all modes.
bool TdbProjectBase::splittervh_unten(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::splittervh_untenStd, &TRecProject::splittervh_untenPapier, &TRecProject::splittervh_untenXPress, lbmode);
    return b && *b != 0;
}
void TdbProjectBase::setSplittervh_unten(bool wert, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::splittervh_untenStd, &TRecProject::splittervh_untenPapier, &TRecProject::splittervh_untenXPress, lbmode)) *b = wert ? 1 : 0;
}
bool TdbProjectBase::LEEingabeunten(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::LEEingabeuntenStd, &TRecProject::LEEingabeUntenPapier, &TRecProject::LEEingabeUntenXPress, lbmode);
    return b && *b != 0;
}
void TdbProjectBase::setLEEingabeunten(bool wert, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::LEEingabeuntenStd, &TRecProject::LEEingabeUntenPapier, &TRecProject::LEEingabeUntenXPress, lbmode)) *b = wert ? 1 : 0;
}
// Handed through as a raw byte and not as a flag, so values above 1 survive writing and reading.
Byte TdbProjectBase::externauto(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::externautoStd, &TRecProject::externautoPapier, &TRecProject::externautoXPress, lbmode);
    return b ? *b : Byte(0);
}
void TdbProjectBase::setexternauto(Byte wert, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::externautoStd, &TRecProject::externautoPapier, &TRecProject::externautoXPress, lbmode)) *b = wert;
}
Byte TdbProjectBase::externclusternichtschliessen(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::externclusternichtschliessenStd, &TRecProject::externclusternichtschliessenPapier, &TRecProject::externclusternichtschliessenXPress, lbmode);
    return b ? *b : Byte(0);
}
void TdbProjectBase::setexternclusternichtschliessen(Byte wert, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::externclusternichtschliessenStd, &TRecProject::externclusternichtschliessenPapier, &TRecProject::externclusternichtschliessenXPress, lbmode)) *b = wert;
}

// The member is stored inverted: 0 means narrow, so a zeroed record starts with the narrow window.
// No record or an invalid mode also counts as narrow.
bool TdbProjectBase::LEFenstereng(enumLELayoutMode lbmode) const {
    const Byte* b = ModeFeld(&TRecProject::nLEFensterEngStd, &TRecProject::nLEFensterEngPapier, &TRecProject::nLEFensterEngXPress, lbmode);
    if (!b) return true;
    // Logbuch(false) can be dereferenced here because ModeFeld got its field from the same call
    // and b is not null. The list of calls is searched only when the record itself says wide.
    return *b == 0 || ErzwingtEng(*Logbuch(false));
}

// Writes the inverted value: 0 for narrow, 255 for wide. After setting false the getter can still
// answer true, when the own call is in the forced list.
void TdbProjectBase::setLEFenstereng(bool wert, enumLELayoutMode lbmode) {
    if (Byte* b = ModeFeld(&TRecProject::nLEFensterEngStd, &TRecProject::nLEFensterEngPapier, &TRecProject::nLEFensterEngXPress, lbmode)) *b = wert ? 0 : 255;
}

// ---- splitters ----

Word TdbProjectBase::Splitter(size_t off, const char16_t* name, enumLEFenster fenster, enumLELayoutMode lbmode) const {
    const TRecProject* r = Logbuch(false);
    if (!r || !ModeOk(lbmode)) return 0;
    const Byte code = LEFenster2byte(fenster);
    // The registry name is the base name plus the mode letter, with the pane code as second key:
    // "sr1" in paper mode becomes "sr1p". The limit of 20 below concerns only the array in the
    // record.
    if (lbmode != eLELayoutStd) return RegistryLies(String(name) + ModeEndung(lbmode), code);
    // The record array has 20 slots for codes 1 to 20. The pane with code 0 has no slot and reads
    // as 0 in standard mode.
    if (code < 1 || code > 20) return 0;
    // Code 3 lies 2 * (3 - 1) = 4 bytes behind off.
    return Lies16(reinterpret_cast<const Byte*>(r) + off + 2 * (code - 1));
}

// Must choose the place exactly as Splitter does, or a saved position would not be found again.
void TdbProjectBase::SetSplitter(size_t off, const char16_t* name, enumLEFenster fenster, Integer wert,
                                 enumLELayoutMode lbmode) {
    TRecProject* r = Logbuch(false);
    if (!r || !ModeOk(lbmode)) return;
    const Byte code = LEFenster2byte(fenster);
    if (lbmode != eLELayoutStd) {
        RegistrySchreibe(String(name) + ModeEndung(lbmode), code, wert);
        return;
    }
    // A code without a slot is ignored here, while the registry branch above passes on any code.
    if (code >= 1 && code <= 20) Schreibe16(reinterpret_cast<Byte*>(r) + off + 2 * (code - 1), wert);
}

// Offset and registry name belong together, and the setter must use the same pair. Changing the
// name would cut off the positions already saved for the paper and XPress modes.
Word TdbProjectBase::getSplitterrechts1(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterrechts1), u"sr1", fenster, lbmode);
}
void TdbProjectBase::setsplitterrechts1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterrechts1), u"sr1", fenster, wert, lbmode);
}
// Has its own record array and its own name "srv1", so it is independent of splitterrechts1 in all
// modes.
Word TdbProjectBase::getSplitterrechtsv1(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterrechtsv1), u"srv1", fenster, lbmode);
}
void TdbProjectBase::setsplitterrechtsv1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterrechtsv1), u"srv1", fenster, wert, lbmode);
}
Word TdbProjectBase::getSplitterrechts2(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterrechts2), u"sr2", fenster, lbmode);
}
void TdbProjectBase::setsplitterrechts2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterrechts2), u"sr2", fenster, wert, lbmode);
}
Word TdbProjectBase::getSplitterrechtsv2(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterrechtsv2), u"srv2", fenster, lbmode);
}
void TdbProjectBase::setsplitterrechtsv2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterrechtsv2), u"srv2", fenster, wert, lbmode);
}
// One position is kept for each pane shown, so switching a place to another pane and back finds
// the earlier position again.
Word TdbProjectBase::getsplitterunten1(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterunten1), u"su1", fenster, lbmode);
}
void TdbProjectBase::setsplitterunten1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterunten1), u"su1", fenster, wert, lbmode);
}
Word TdbProjectBase::getsplitterunten2(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterunten2), u"su2", fenster, lbmode);
}
void TdbProjectBase::setsplitterunten2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterunten2), u"su2", fenster, wert, lbmode);
}
Word TdbProjectBase::getsplitterunten3(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitterunten3), u"su3", fenster, lbmode);
}
void TdbProjectBase::setsplitterunten3(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitterunten3), u"su3", fenster, wert, lbmode);
}
Word TdbProjectBase::getsplitteruntenv1(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitteruntenv1), u"suv1", fenster, lbmode);
}
void TdbProjectBase::setsplitteruntenv1(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitteruntenv1), u"suv1", fenster, wert, lbmode);
}
Word TdbProjectBase::getsplitteruntenv2(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitteruntenv2), u"suv2", fenster, lbmode);
}
void TdbProjectBase::setsplitteruntenv2(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitteruntenv2), u"suv2", fenster, wert, lbmode);
}
Word TdbProjectBase::getsplitteruntenv3(enumLEFenster fenster, enumLELayoutMode lbmode) const {
    return Splitter(offsetof(TRecProject, splitteruntenv3), u"suv3", fenster, lbmode);
}
void TdbProjectBase::setsplitteruntenv3(enumLEFenster fenster, Integer wert, enumLELayoutMode lbmode) {
    SetSplitter(offsetof(TRecProject, splitteruntenv3), u"suv3", fenster, wert, lbmode);
}

// There is one value per mode here and not one per pane; the registry call still needs a code, so
// the one of efEingabe always serves as the key.
Word TdbProjectBase::getsplitterobenunten_(enumLELayoutMode lbmode) const {
    const TRecProject* r = Logbuch(false);
    if (!r || !ModeOk(lbmode)) return 0;
    Word w = lbmode == eLELayoutStd ? Lies16(reinterpret_cast<const Byte*>(r) + offsetof(TRecProject, splitterobenunten))
                                    : RegistryLies(String(u"sou") + ModeEndung(lbmode), LEFenster2byte(efEingabe));
    // 0 is passed on unchanged, 1 to 59 are raised to 60, and anything above 200 is cut to 200.
    // Since Word is unsigned, a stored -1 reads as 65535 and ends up as 200.
    if (w >= 1 && w <= 59) w = 60;
    if (w > 200) w = 200;
    return w;
}

// Stores the value without limits; they are applied on reading. After setting 30 the record holds
// 30 and the getter answers 60.
void TdbProjectBase::setsplitterobenunten_(Integer wert, enumLELayoutMode lbmode) {
    TRecProject* r = Logbuch(false);
    if (!r || !ModeOk(lbmode)) return;
    if (lbmode == eLELayoutStd)
        Schreibe16(reinterpret_cast<Byte*>(r) + offsetof(TRecProject, splitterobenunten), wert);
    else
        RegistrySchreibe(String(u"sou") + ModeEndung(lbmode), LEFenster2byte(efEingabe), wert);
}

// ---- single settings ----

enumLELayoutMode TdbProjectBase::aktlbmode() const {
    const TRecProject* r = Logbuch(false);
    // A stored number beyond the last mode is read as the standard mode, so the result can always
    // be used as lbmode for the other methods.
    return r && r->aktlbmode <= Byte(eLELayoutXPress) ? enumLELayoutMode(r->aktlbmode) : eLELayoutStd;
}

// An invalid mode is ignored and the previous one stays.
void TdbProjectBase::setaktlbmode(enumLELayoutMode m) {
    if (TRecProject* r = Logbuch(false); r && ModeOk(m)) r->aktlbmode = Byte(m);
}

Byte TdbProjectBase::LEbtnKlein() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->LEbtnKlein : Byte(0);
}

void TdbProjectBase::setLEbtnKlein(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->LEbtnKlein = b;
}

String TdbProjectBase::letzteletempremarks() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->letzteletempremarks) : String();
}

void TdbProjectBase::setLetzteletempremarks(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->letzteletempremarks, s);
}

std::int16_t TdbProjectBase::LEScaleI() const {
    const TRecProject* r = Logbuch(false);
    return r ? std::int16_t(r->LEScaleI) : std::int16_t(0);
}

void TdbProjectBase::setLEScaleI(Integer i) {
    // Only the low 16 bits are kept, with their sign: -5 returns as -5, but 40000 returns as
    // -25536.
    if (TRecProject* r = Logbuch(false)) r->LEScaleI = std::int16_t(std::uint16_t(i & 0xFFFF));
}

Integer TdbProjectBase::Prefposx() const {
    if (const TRecProject* r = Logbuch(false)) return r->prefposx;
    // An award evaluation has no position of its own and takes the one of the active logbook;
    // without an active logbook it is 0.
    if (IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->Prefposx();
    return 0;
}

// Does not follow the detour of the getter: on an award evaluation nothing is written, and the
// active logbook keeps its position.
void TdbProjectBase::setPrefposx(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->prefposx = i;
}

Integer TdbProjectBase::PrefPosy() const {
    if (const TRecProject* r = Logbuch(false)) return r->prefPosy;
    if (IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->PrefPosy();
    return 0;
}

// As with setPrefposx, only a logbook record takes the value.
void TdbProjectBase::setPrefPosy(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->prefPosy = i;
}

// 0 is also the answer without a logbook record, so it does not prove a saved position at the
// upper edge.
Integer TdbProjectBase::letop() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->letop : 0;
}
void TdbProjectBase::setLETop(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->letop = i;
}
Integer TdbProjectBase::leleft() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->leleft : 0;
}
void TdbProjectBase::setLELeft(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->leleft = i;
}
Integer TdbProjectBase::lewidth() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->lewidth : 0;
}
void TdbProjectBase::setLEWidth(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->lewidth = i;
}
Integer TdbProjectBase::leletztelfdnr() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->_leletztelfdnr : 0;
}
void TdbProjectBase::setleLetztelfdnr(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->_leletztelfdnr = i;
}
Integer TdbProjectBase::weitDatenleft() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->weitDatenleft : 0;
}
void TdbProjectBase::setWeitDatenleft(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->weitDatenleft = i;
}
Integer TdbProjectBase::weitDatentop() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->weitDatentop : 0;
}
void TdbProjectBase::setWeitDatentop(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->weitDatentop = i;
}
bool TdbProjectBase::splittervh_rechts() const {
    const TRecProject* r = Logbuch(false);
    return r && r->splittervh_rechts != 0;
}
void TdbProjectBase::setSplittervh_rechts(bool b) {
    if (TRecProject* r = Logbuch(false)) r->splittervh_rechts = b ? 1 : 0;
}
// Stored inverted, so a zeroed record means scaling is on. Without a record the answer is
// nevertheless false, because r is tested first.
bool TdbProjectBase::LEScaleFelder() const {
    const TRecProject* r = Logbuch(false);
    return r && r->nLEScaleFelder == 0;
}
void TdbProjectBase::setLEScaleFelder(bool b) {
    // 0 stands for on and 255 for off; the getter only asks whether the byte is 0.
    if (TRecProject* r = Logbuch(false)) r->nLEScaleFelder = b ? 0 : 255;
}
bool TdbProjectBase::LEScaleListe() const {
    const TRecProject* r = Logbuch(false);
    return r && r->nLEScaleListe == 0;
}
void TdbProjectBase::setLEScaleListe(bool b) {
    if (TRecProject* r = Logbuch(false)) r->nLEScaleListe = b ? 0 : 255;
}
bool TdbProjectBase::LEScaleAndere() const {
    const TRecProject* r = Logbuch(false);
    return r && r->nLEScaleAndere == 0;
}
void TdbProjectBase::setLEScaleAndere(bool b) {
    if (TRecProject* r = Logbuch(false)) r->nLEScaleAndere = b ? 0 : 255;
}
// Not inverted, unlike the three scaling flags before it: a zeroed record means off.
bool TdbProjectBase::LEScaleSpeichern() const {
    const TRecProject* r = Logbuch(false);
    return r && r->LEScaleSpeichern != 0;
}
void TdbProjectBase::setLEScaleSpeichern(bool b) {
    if (TRecProject* r = Logbuch(false)) r->LEScaleSpeichern = b ? 1 : 0;
}
