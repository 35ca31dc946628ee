/*
 * Adds to the project record the checks, finders, notes and copying that sit on top of the base
 * record, and translates between the column numberings of a log. Writes go through a null check of
 * the database and a flush bracket before the base does the work. TdbProjectQSOSicht hands the
 * same record to the QSO tables through a narrower interface; it caches only the field list and
 * its number set, and reads everything else from the project on each call. The column methods
 * first ask the log description for its file kind: 9 is the current format, 5 with the bare
 * program name the old one, and the rest mostly takes its names from the description itself.
 * Names, keys and list positions are computed from the record's field list on each call, so they
 * follow a changed layout at once.
 */
#include "tables/projects/project.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/stdctrls.h"
#include "storage/storage_hooks.h"
#include "tables/columns/caption_text.h"
#include "tables/columns/column_foreign.h"
#include "tables/columns/column_keys.h"
#include "tables/columns/column_numbers.h"
#include "tables/columns/field_pickers.h"
#include "tables/projects/project_list.h"
#include "tables/ref/protocol_service.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kv::detail {
void ProjectProtokoll(const String& s) { ProtSS().ProtFile(s, false); }
}  // namespace kv::detail

namespace {

// Without the string service the plain decimal number serves as the key, so look-ups work before
// oStrings exists.
String KeyNr(Integer n, bool isam) { return oStrings ? oStrings->link2KeyStr(n, isam) : IntToStr(n); }

// The literal name "Leer" counts as no name, just like an empty text.
bool NameLeer(const String& n) { return n.empty() || n == u"Leer"; }

}  // namespace

TdbProject::TdbProject(enumProject typ, Integer Nr, enumDBFlushMode f, enumTreiberTyp treiberTyp)
    : TdbProjectBase(typ, Nr, treiberTyp), flush(f) {}

bool TdbProject::Add(const String& vonwo) {
    if (!getDB()) return false;
    // A missing name is only written to the protocol; the record is still added. vonwo tells which
    // caller it came from.
    if (NameLeer(Name())) kv::detail::ProjectProtokoll(u"projectadd leer " + vonwo);
    // The bracket must stay a named local: it has to live until the base call in the return line
    // is finished.
    TFlushKlammer k(*this, flush);
    return TdbProjectBase::Add();
}

bool TdbProject::Change(enumDBChangeTyp Fast, const String& vonwo) {
    if (!getDB()) return false;
    // Number 0 means the object stands on no stored row. This is logged with the caller's text,
    // and the base still decides the result.
    if (autore() == 0) kv::detail::ProjectProtokoll(u"projectchange 0 " + vonwo);
    if (NameLeer(Name())) kv::detail::ProjectProtokoll(u"projectchange leer " + vonwo);
    TFlushKlammer k(*this, flush);
    return TdbProjectBase::Change(Fast);
}

bool TdbProject::Loesche() {
    if (!getDB()) return false;
    TFlushKlammer k(*this, flush);
    return TdbProjectBase::Loesche();
}

void TdbProject::Clear() {
    TdbProjectBase::Clear();
    // The slots hold the item position per QSO table and are no part of the record image, so the
    // base does not reset them.
    for (Integer& s : slots) s = 0;
}

bool TdbProject::Naechste(bool mitFindeIntern, bool mitFuelleRec) {
    const bool r = TdbProjectBase::Naechste(mitFindeIntern, mitFuelleRec);
    // The positions belong to the row just left. At the end of the table there is no new row, so
    // they keep their values.
    if (r)
        for (Integer& s : slots) s = 0;
    return r;
}

// There is one saved set only: a second save overwrites the first, and a reset without an earlier
// save copies whatever saveslots holds. Both arrays must keep the same size, since the byte count
// comes from the array being copied.
void TdbProject::SaveLogIndexe() { std::memcpy(saveslots, slots, sizeof slots); }
void TdbProject::ResetLogIndexe() { std::memcpy(slots, saveslots, sizeof slots); }

// ---- record parts ----

void TdbProject::setLogVorgabe(const TLogVorgabe& LV) { TdbProjectBase::setLogVorgabe(LV); }

Integer TdbProject::NotizRef() const {
    // The record accessors are not const, hence the cast; nothing is changed here.
    auto* self = const_cast<TdbProject*>(this);
    if (Typ == eProjectAuswertung) return self->neuRecAuswertung().RefNotiz;
    if (IstLabel()) return self->neuRecLabel().RefNotiz;
    return 0;
}

// Sets the link in the record image only. The caller has to write the record, as setNotiz does
// when speichern is set. Kinds without a note link ignore the call.
void TdbProject::setNotizRef(Integer i) {
    if (Typ == eProjectAuswertung) neuRecAuswertung().RefNotiz = i;
    else if (IstLabel()) neuRecLabel().RefNotiz = i;
}

// ---- finders ----

namespace {
// Finds by a key text; on a miss the object goes back to the row it stood on and keeps both
// images as they were (the driver forgets its row on a miss).
bool FindeZurueck(TdbProjectBase& p, Integer groesse, void* neu, void* akt, const String& key, bool hatteSatz) {
    // The key of the present row has to be read before the search, which may move the object off
    // that row.
    const String alt = p.getHauptKeyStr();
    std::vector<Byte> neuKopie(static_cast<const Byte*>(neu), static_cast<const Byte*>(neu) + groesse);
    std::vector<Byte> aktKopie(static_cast<const Byte*>(akt), static_cast<const Byte*>(akt) + groesse);
    if (p.FindeSatz(key, 1, true, eDBLimit1, String())) return true;
    // Searching back makes the driver stand on the old row again. It is skipped when there was no
    // row, as the old key would then be made of empty fields.
    if (hatteSatz) p.FindeSatz(alt, 1, false, eDBLimit1, String());
    // The images are restored after the second search, not before it, so that edits not yet saved
    // survive whatever either search put into them.
    std::memcpy(neu, neuKopie.data(), neuKopie.size());
    std::memcpy(akt, aktKopie.data(), aktKopie.size());
    return false;
}
}  // namespace

// Finds a row by its own number. Only kinds keyed by that number are accepted; label rows are
// found with FindeGruppeName, and other kinds answer false without a search.
bool TdbProject::FindeNr(Integer i) {
    switch (Typ) {
    case eProjectProject:
    case eProjectAuswertung:
    case eProjectLabelNotiz:
    case eProjectVorlageNotiz:
    case eProjectAuswertungNotiz:
    case eProjectProjectTemp: break;
    default: return false;
    }
    if (!getDB()) return false;
    Integer alt = 0;
    // The row's own number lies in bytes 4 to 7 of the image, for all kinds allowed above. It is
    // copied out bytewise because the image is untyped memory here. A value of 0 means no row to
    // go back to.
    std::memcpy(&alt, static_cast<Byte*>(IBild()) + 4, 4);
    return FindeZurueck(*this, RecGroesse(), NeuBild(), IBild(), KeyNr(i, TreiberTyp == eTreiberIsam), alt != 0);
}

// Finds a label by the three key parts group, name and running number, joined with the SQL
// separator. A miss leaves the object on its former row.
bool TdbProject::FindeGruppeName(const String& Gruppe, const String& Name, Integer lfdNummer) {
    if (!IstLabel() || !getDB()) return false;
    const bool isam = TreiberTyp == eTreiberIsam;
    String g = Gruppe, n = Name;
    // The ISAM key has fixed widths, so group and name are brought to 10 and 20 characters; a
    // shorter text would otherwise not match the stored key.
    if (isam && oStrings) {
        g = oStrings->PadCut(g, 10, true);
        n = oStrings->PadCut(n, 20, true);
    }
    const TRecLabel& akt = iRecLabel();
    // Label rows have no single number to test, so a row counts as loaded when either its group or
    // its name is filled.
    const bool hatte = !akt.Gruppe.empty() || !akt.Name.empty();
    return FindeZurueck(*this, RecGroesse(), NeuBild(), IBild(), g + sqlTrenner() + n + sqlTrenner() + KeyNr(lfdNummer, isam),
                        hatte);
}

// ---- notes ----

enumProject TdbProject::NotizArt() const {
    switch (Typ) {
    case eProjectAuswertung: return eProjectAuswertungNotiz;
    case eProjectLabel: return eProjectLabelNotiz;
    case eProjectLabelVorlage:
    case eProjectLabelVorlage2: return eProjectVorlageNotiz;
    default: return Typ;  // no notes
    }
}

// An empty answer can mean a kind without notes, no link, a link to a note that is not found, or a
// note with empty text; the caller cannot tell them apart.
String TdbProject::getNotiz() {
    const enumProject art = NotizArt();
    if (art == Typ) return {};
    const Integer ref = NotizRef();
    if (ref <= 0) return {};
    // A separate object does the reading, so the owner's row and images stay untouched.
    TdbProject n(art, 0, eDBFlushNein, TreiberTyp);
    return n.FindeNr(ref) ? n.SNotiz() : String();
}

// Stores the note text and answers the note's number, or 0 when the kind has no notes or the new
// row could not be added. With speichern false a new link exists only in the owner's image until
// the caller writes it.
Integer TdbProject::setNotiz(const String& s, bool speichern) {
    const enumProject art = NotizArt();
    if (art == Typ) return 0;
    TdbProject n(art, 0, eDBFlushNein, TreiberTyp);
    const Integer ref = NotizRef();
    // An existing note is overwritten in place, so the owner's link stays valid and the owner need
    // not be written. A link whose note is not found falls through to a new note.
    if (ref > 0 && n.FindeNr(ref)) {
        n.setSNotiz(s);
        n.Change(eDBChangeFast, u"setNotiz");
        return n.autore();
    }
    // The search may have missed, so the new note starts from an empty record.
    n.Clear();
    if (!n.Add(u"setNotiz")) {
        // The owner keeps its link: an earlier note that only could not be read is not lost.
        kv::detail::StorageMeldung(Uebersetze(u"Die Notiz konnte nicht gespeichert werden."));
        return 0;
    }
    // The blank row is added first and receives its number; the text follows with a second write
    // to that row.
    n.setSNotiz(s);
    n.Change(eDBChangeFast, u"setNotiz");
    // The owner is linked only after the Add succeeded, so it never points to a number that was
    // not given out.
    setNotizRef(n.autore());
    if (speichern) Change(eDBChangeFast, u"setNotiz");
    return n.autore();
}

// ---- whole records ----

bool TdbProject::copyFrom(TdbProject* d2, Byte wie, const String& vonwo) {
    if (!d2) return false;
    void* ziel = nullptr;
    const void* quelle = nullptr;
    size_t groesse = 0;
    if (IstLogbuch() && d2->IstLogbuch()) {
        ziel = &neuRecProject();
        quelle = &d2->neuRecProject();
        groesse = sizeof(TRecProject);
    } else if (IstLabel() && d2->IstLabel()) {
        ziel = &neuRecLabel();
        quelle = &d2->neuRecLabel();
        groesse = sizeof(TRecLabel);
    } else {
        return false;
    }
    // Clearing comes before the head is saved below, so that a new row starts with the cleared
    // head and not with the number of the row shown before.
    if (wie == 0) Clear();
    Byte kopf[8];
    std::memcpy(kopf, ziel, 8);  // dele and the own number
    // The image is copied as raw bytes, so these record types have to stay flat, without members
    // that own memory.
    if (ziel != quelle) std::memmove(ziel, quelle, groesse);
    // Putting the head back keeps this record's identity. Without it a Change would carry the
    // number of the source record.
    std::memcpy(ziel, kopf, 8);
    if (wie == 0) return Add(vonwo);
    if (wie == 2) return Change(eDBChangeStd, vonwo);
    return true;
}

TRecLabel TdbProject::getRecLabel(const TRecLabel& vorgabe) { return IstLabel() ? neuRecLabel() : vorgabe; }

// Sets both images alike, the one being edited and the one last read, including the head with the
// number. Other kinds ignore the call.
void TdbProject::setRecLabel(const TRecLabel& r) {
    if (!IstLabel()) return;
    neuRecLabel() = r;
    iRecLabel() = r;
}

enumLEFelderLayout TdbProject::GetLEFelderLayout() {
    const TLogVorgabe* lv = getLogVorgabeP();
    // A missing default block and unknown stored values both end in the Max layout, which is
    // stored as 0.
    switch (lv ? lv->LogEditorLayout_b : 0) {
    case 1: return eLEFelderLayoutEasy;
    case 2: return eLEFelderLayoutKlein;
    case 3: return eLEFelderLayoutTabs;
    default: return eLEFelderLayoutMax;
    }
}

void TdbProject::SetLEFelderLayout(enumLEFelderLayout e) {
    const TLogVorgabe* lv = getLogVorgabeP();
    if (!lv) return;
    // The block is only readable through the pointer, so the change is made in a copy and handed
    // back as a whole.
    TLogVorgabe kopie = *lv;
    switch (e) {
    case eLEFelderLayoutEasy: kopie.LogEditorLayout_b = 1; break;
    case eLEFelderLayoutKlein: kopie.LogEditorLayout_b = 2; break;
    case eLEFelderLayoutTabs: kopie.LogEditorLayout_b = 3; break;
    default: kopie.LogEditorLayout_b = 0; break;
    }
    setLogVorgabe(kopie);
}

// ---- the view of the QSO tables ----

TQSOProjekt& TdbProject::QSOSicht() {
    if (!sicht_) sicht_ = std::make_unique<TdbProjectQSOSicht>(*this);
    return *sicht_;
}

namespace {
// The slot of a QSO table kind; eSlotAnzahl for kinds without one.
TdbProject::enumSlot SlotVon(enumQSO was) {
    switch (was) {
    case eQSOLKV3: return TdbProject::eSlotLog;
    case eQSODipVorauswahl: return TdbProject::eSlotLogVorauswahl;
    case eQSODipAuswahl: return TdbProject::eSlotLogAuswahl;
    case eQSODipEingereicht: return TdbProject::eSlotLogEingereicht;
    case eQSODipBestaetigt: return TdbProject::eSlotLogBestaetigt;
    case eQSODipGesperrt: return TdbProject::eSlotLogGesperrt;
    case eQSOLKv3_2: return TdbProject::eSlotLog2;
    case eQSOQKV3: return TdbProject::eSlotQso;
    case eQSOQKv3_2: return TdbProject::eSlotQso2;
    default: return TdbProject::eSlotAnzahl;
    }
}
}  // namespace

Integer TdbProjectQSOSicht::getAutore() const { return p_.autore(); }
Byte TdbProjectQSOSicht::DateiTyp() const { return p_.DateiTyp(); }
String TdbProjectQSOSicht::ZuvuzevProgramm() const { return p_.ZuvuzevProgramm(); }
bool TdbProjectQSOSicht::SWLMode() const { return p_.SWLMode(); }

const std::vector<TQSOLBFeld>& TdbProjectQSOSicht::Feldliste() const {
    const TLBFeld* l = p_.getLBFelderP(p_.GetTyp() == eProjectAuswertung);
    // The field array has 100 entries, so the stored count is clamped before it is used as a loop
    // limit; a damaged count cannot lead past the end. Without a field list the count is 0.
    const size_t n = l ? static_cast<size_t>(std::clamp<Integer>(p_.LBFeldMaxIndex(), 0, 100)) : 0;
    // The list stays the same object while its content does not change, so a caller may keep
    // walking it while it asks again; the test compares the record's bytes, not texts made of them.
    bool gleich = n == felder_.size();
    for (size_t i = 0; gleich && i < n; ++i)
        gleich = l[i].Wert == felder_[i].Wert && l[i].keylen == felder_[i].keylen && l[i].intern == felder_[i].intern &&
                 l[i].FeldName.view() == namen_[i];
    if (gleich) return felder_;
    felder_.clear();
    namen_.clear();
    for (size_t i = 0; i < n; ++i) {
        // felder_ gets the converted text for callers, namen_ the raw bytes for the next
        // comparison. Both must be filled in step, because the test above reads them with the same
        // index.
        felder_.push_back(TQSOLBFeld{l[i].Wert, l[i].keylen, AnsiToString(l[i].FeldName.view()), l[i].intern});
        namen_.emplace_back(l[i].FeldName.view());
    }
    return felder_;
}

// Gives the set of field numbers in the project's list, or null for kinds that keep none; callers
// then walk the list themselves.
const std::bitset<256>* TdbProjectQSOSicht::Nummern() const {
    if (p_.GetTyp() != eProjectProject && p_.GetTyp() != eProjectProjectTemp) return nullptr;
    const TLBFeld* l = p_.getLBFelderP(false);
    if (l == nullptr) return nullptr;
    // The set is made again when the list lies elsewhere or its change count moved. A change to
    // the list that does not raise LBFelderStand would leave the old set in use.
    if (l != nummernVon_ || p_.LBFelderStand() != nummernStand_) {
        nummern_.reset();
        const Integer n = std::clamp<Integer>(p_.LBFeldMaxIndex(), 0, 100);
        for (Integer i = 0; i < n; ++i)
            if (l[i].Wert > 0 && l[i].Wert < 256) nummern_.set(static_cast<size_t>(l[i].Wert));
        nummernVon_ = l;
        nummernStand_ = p_.LBFelderStand();
    }
    return &nummern_;
}

bool TdbProjectQSOSicht::FeldlisteHat(Integer nr) const {
    // Unused list entries may hold 0, so 0 and below must not count as found.
    if (nr <= 0) return false;
    if (nr < 256)
        if (const std::bitset<256>* t = Nummern()) return t->test(static_cast<size_t>(nr));
    const TLBFeld* l = p_.getLBFelderP(p_.GetTyp() == eProjectAuswertung);
    const Integer n = l ? std::clamp<Integer>(p_.LBFeldMaxIndex(), 0, 100) : 0;
    for (Integer i = 0; i < n; ++i)
        if (l[i].Wert == nr) return true;
    return false;
}

void TdbProjectQSOSicht::FeldlisteNummern(std::bitset<256>& nummern) const {
    // The caller gets a copy, which does not follow later changes of the list.
    if (const std::bitset<256>* t = Nummern()) {
        nummern = *t;
        return;
    }
    nummern.reset();
    const TLBFeld* l = p_.getLBFelderP(p_.GetTyp() == eProjectAuswertung);
    const Integer n = l ? std::clamp<Integer>(p_.LBFeldMaxIndex(), 0, 100) : 0;
    for (Integer i = 0; i < n; ++i)
        if (l[i].Wert > 0) nummern.set(static_cast<size_t>(l[i].Wert));
}

const DBFeld* TdbProjectQSOSicht::DBBlock() const {
    const TLZuvuzev* ll = p_.getLLP();
    // Kind 9 takes its columns from the field list, so its DBBlock is not offered.
    return ll && ll->DateiTyp != 9 ? ll->DBBlock : nullptr;
}

Char TdbProjectQSOSicht::Trennz() const {
    const TLZuvuzev* ll = p_.getLLP();
    // Going through Byte keeps a separator above 127 in the range 128 to 255. A signed char would
    // otherwise be sign-extended: 0xA7 would become 0xFFA7.
    return ll ? Char(Byte(ll->Trennz)) : u';';
}

Integer TdbProjectQSOSicht::LBIndexe() const {
    const TLZuvuzev* ll = p_.getLLP();
    return ll ? Integer(ll->LBIndexe) : 50;
}

String TdbProjectQSOSicht::DXCCSetupQSLr() const {
    // The field exists only in the project record, so the kind is tested before the image is read
    // as one.
    return p_.GetTyp() == eProjectProject || p_.GetTyp() == eProjectProjectTemp || p_.GetTyp() == eProjectProjectKv2
               ? AnsiToString(p_.neuRecProject().DXCCSetupQSLr.view())
               : String();
}

bool TdbProjectQSOSicht::IstTemp() const { return p_.GetTyp() == eProjectProjectTemp; }
bool TdbProjectQSOSicht::IstAuswertung() const { return p_.GetTyp() == eProjectAuswertung; }
bool TdbProjectQSOSicht::IstLabel() const { return p_.GetTyp() == eProjectLabel; }

Integer TdbProjectQSOSicht::RefLBProject() const {
    return p_.GetTyp() == eProjectAuswertung ? Integer(p_.neuRecAuswertung().RefLBProject) : 0;
}

// The global number wins, then the row of the list's active project, and this project's own number
// is the last resort.
Integer TdbProjectQSOSicht::AktivesProjekt() const {
    if (oProjecte && oProjecte->GlobAktProject > 0) return oProjecte->GlobAktProject;
    if (oProjecte)
        if (TdbProject* akt = oProjecte->getAktProject()) return akt->autore();
    return getAutore();
}

String TdbProjectQSOSicht::ImportDatei() const { return p_.ImportDatei(); }
String TdbProjectQSOSicht::Gruppe() const {
    // The range test relies on the label kinds standing side by side in enumProject; a kind
    // inserted between them would be read as a label record too.
    return p_.GetTyp() >= eProjectLabel && p_.GetTyp() <= eProjectLabelTemp ? AnsiToString(p_.neuRecLabel().Gruppe.view())
                                                                             : String();
}
String TdbProjectQSOSicht::Name() const { return p_.Name(); }

// The five selection counters exist only in the Auswertung record. Other kinds answer 0 for them,
// as their image has a different layout.
Integer TdbProjectQSOSicht::getZaehler(enumQSOZaehler z) const {
    const bool dip = p_.GetTyp() == eProjectAuswertung;
    const TAuswertung& a = p_.neuRecAuswertung();
    switch (z) {
    case eZaehlerZuvuzev: return p_.ZuvuzevAnzahl();
    case eZaehlerQSO: return p_.QSOAnzahl();
    case eZaehlerVorauswahl: return dip ? Integer(a.VorauswahlAnzahl) : 0;
    case eZaehlerAuswahl: return dip ? Integer(a.AuswahlAnzahl) : 0;
    case eZaehlerEingereicht: return dip ? Integer(a.EingereichtAnzahl) : 0;
    case eZaehlerBestaetigt: return dip ? Integer(a.BestaetigtAnzahl) : 0;
    case eZaehlerGesperrt: return dip ? Integer(a.GesperrtAnzahl) : 0;
    default: return 0;
    }
}

// Counterpart of getZaehler: a selection counter set on another kind is dropped, since writing it
// would overwrite unrelated bytes of the image.
void TdbProjectQSOSicht::setZaehler(enumQSOZaehler z, Integer n) {
    const bool dip = p_.GetTyp() == eProjectAuswertung;
    TAuswertung& a = p_.neuRecAuswertung();
    switch (z) {
    case eZaehlerZuvuzev: p_.setZuvuzevAnzahl(n); break;
    case eZaehlerQSO: p_.setQSOAnzahl(n); break;
    case eZaehlerVorauswahl: if (dip) a.VorauswahlAnzahl = n; break;
    case eZaehlerAuswahl: if (dip) a.AuswahlAnzahl = n; break;
    case eZaehlerEingereicht: if (dip) a.EingereichtAnzahl = n; break;
    case eZaehlerBestaetigt: if (dip) a.BestaetigtAnzahl = n; break;
    case eZaehlerGesperrt: if (dip) a.GesperrtAnzahl = n; break;
    default: break;
    }
}

Integer TdbProjectQSOSicht::getItemindex(enumQSO was) const {
    const TdbProject::enumSlot s = SlotVon(was);
    // Table kinds without a slot read as position 0, and setting them has no effect.
    return s == TdbProject::eSlotAnzahl ? 0 : p_.getSlot(s);
}

void TdbProjectQSOSicht::setItemindex(enumQSO was, Integer i) {
    const TdbProject::enumSlot s = SlotVon(was);
    if (s != TdbProject::eSlotAnzahl) p_.setSlot(s, i);
}

bool TdbProjectQSOSicht::Change(enumDBChangeTyp Fast, const String& vonwo) { return p_.Change(Fast, vonwo); }
enumDBFlushMode TdbProjectQSOSicht::getFlush() const { return p_.getFlush(); }
void TdbProjectQSOSicht::setFlush(enumDBFlushMode m) { p_.setFlush(m); }
const TLZuvuzev* TdbProjectQSOSicht::LogLayout() const { return p_.getLLP(); }
void TdbProjectQSOSicht::setLogLayout(const TLZuvuzev& ll) { p_.setLL(ll); }
enumProject TdbProjectQSOSicht::GetTyp() const { return p_.GetTyp(); }
Integer TdbProjectQSOSicht::GlobCNr2Feldindex(Integer nr) const { return p_.GlobCNr2Feldindex(nr); }

String TdbProjectQSOSicht::ZusatzfeldName(Integer nr) const {
    if (oSetups == nullptr) return String();
    size_t i = 0;
    // Two number ranges share the ten extra fields: 51 to 56 give entries 1 to 6, and 79 to 82
    // give 7 to 10. Number 53 thus reads M[3], and 80 reads M[8].
    if (nr >= 51 && nr <= 56) i = static_cast<size_t>(nr - 50);
    else if (nr >= 79 && nr <= 82) i = static_cast<size_t>(nr - 72);
    else return String();
    const ToSetupZusatzfelderRec& m = oSetups->getZusatzfelder()->M[i];
    // A hidden extra field answers like a missing one.
    return m.vis ? m.Name : String();
}

// ---- column model ----

namespace {

// Collects the user's own column names from the setup, read afresh on each call so that a changed
// name shows at once. Without a setup the defaults of TSpaltenNamen stay.
TSpaltenNamen SpaltenNamen() {
    TSpaltenNamen n;
    if (!oSetups) return n;
    const ToSetupZusatzfelder& z = *oSetups->getZusatzfelder();
    // The setup counts its entries from 1, the target arrays from 0.
    for (size_t i = 1; i <= 10; ++i) {
        n.M[i - 1] = z.M[i].Name;
        n.Mvis[i - 1] = z.M[i].vis;
        n.L[i - 1] = z.L[i].Name;
        n.Lvis[i - 1] = z.L[i].vis;
    }
    const ToSetupWeitere& w = *oSetups->getWeitere();
    // An empty setting must not wipe out the default caption.
    if (!w.DOK.empty()) n.DOK = w.DOK;
    if (!w.LDK.empty()) n.LDK = w.LDK;
    return n;
}

}  // namespace

namespace {
// File kind and program generation of the log description (all kinds with one).
Byte LLTyp(TdbProjectBase& p) {
    const TLZuvuzev* ll = p.getLLP();
    return ll ? ll->DateiTyp : Byte(0);
}
String LLProgramm(TdbProjectBase& p) {
    const TLZuvuzev* ll = p.getLLP();
    return ll ? AnsiToString(ll->Zuvuzevprogramm.view()) : String();
}
bool AktuelleGeneration(const String& prog) {
    // Accepts KORVANE3 to KORVANE7. The bare name without a digit is the old format and fails on
    // the length, which also guards the access to the eighth character.
    return prog.size() == 8 && prog.substr(0, 7) == u"KORVANE" && prog[7] >= u'3' && prog[7] <= u'7';
}
}  // namespace

bool TdbProject::IstAktuell() { return LLTyp(*this) == 9; }

// Kind 5 alone is not enough: the program name must be the bare one.
bool TdbProject::IstAltformat() { return LLTyp(*this) == 5 && LLProgramm(*this) == u"KORVANE"; }

// Gives the caption of a global column number, by one of three ways depending on the file kind. An
// empty text means that the log has no such column, and many methods below use just that as their
// filter.
String TdbProject::GlobCNr2Feldname(Integer GlobCNr, bool logcheck, Byte e, bool egb, bool GlobCUmsetzungBeiADIF) {
    const TLZuvuzev* ll = getLLP();
    if (!ll) return {};
    if (IstAktuell()) {
        const TSpaltenNamen namen = SpaltenNamen();
        TSpaltenEintrag eintrag;
        const TSpaltenEintrag* pe = nullptr;
        // Number 28 borrows the list entry of 44, while the naming call below still gets 28.
        const Integer pos = FindeLBFeldWert(GlobCNr == 28 ? 44 : GlobCNr, egb);
        if (pos > 0)
            if (const TLBFeld* f = getLBFeldP(pos, egb)) {
                eintrag.FeldName = AnsiToString(f->FeldName.view());
                eintrag.FeldLaenge = f->FeldLaenge;
                eintrag.intern = f->intern;
                pe = &eintrag;
            }
        // pe stays null when the column is not in the list, so the helper can tell a missing entry
        // from an empty one.
        return GlobCNr2FeldnameAktuell(GlobCNr, logcheck, e, egb, namen, pe);
    }
    if (ll->DateiTyp == 5) {
        // A kind 5 log of another program has no known columns.
        if (!IstAltformat()) return {};
        return GlobCNr2FeldnameAlt(GlobCNr2FeldindexAlt(GlobCNr), e, SWLMode(), SpaltenNamen());
    }
    return GlobCNr2FeldnameFremd(*ll, GlobCNr, e, GlobCUmsetzungBeiADIF);
}

String TdbProject::GlobCNr2Feldrang(Integer GlobCNr, bool logcheck) {
    return IstAktuell() ? GlobCNr2FeldrangAktuell(GlobCNr, logcheck) : String();
}

// In the current format field index and global number are the same. Without a log description the
// answer is 0.
Integer TdbProject::GlobCNr2Feldindex(Integer GlobCNr) {
    const TLZuvuzev* ll = getLLP();
    if (!ll) return 0;
    if (IstAktuell()) return GlobCNr;
    if (ll->DateiTyp == 5) return GlobCNr2FeldindexAlt(GlobCNr);
    return GlobCNr2FeldindexFremd(*ll, GlobCNr);
}

String TdbProject::getZielFormatString(Integer index, bool platzhalter) {
    const TLZuvuzev* ll = getLLP();
    if (!ll || ll->DateiTyp == 6) return {};
    if (ll->DateiTyp == 5 || ll->DateiTyp == 9) {
        const String prog = LLProgramm(*this);
        // For kinds 5 and 9 the program name picks the format table, not the kind; an unknown name
        // gives no format.
        if (prog == u"KORVANE") return ZielFormatAlt(GlobCNr2FeldindexAlt(index));
        if (AktuelleGeneration(prog)) return ZielFormatAktuell(index);
        return {};
    }
    return ZielFormatFremd(*ll, index, platzhalter);
}

namespace {
TSpaltenSchluesselListe Schluessel(TdbProjectBase& p, bool egb) {
    TSpaltenSchluesselListe l;
    if (const TLBFeld* f = p.getLBFelderP(egb))
        for (int i = 0; i < 100; ++i) l.push_back({f[i].Wert, f[i].keylen});
    return l;
}
}  // namespace

// A column counts when the fixed table marks it, or when a column with a key in the list bears the
// same caption. The second test builds a caption for each keyed column, which makes calls inside
// loops costly.
bool TdbProject::IstSQLFeld(Integer index) {
    if (const TGlobCNrZeile* z = GlobCNrZeile(index); z && z->SQL) return true;
    const String cap = GlobCNr2Feldname(index, true, kFnMarkiert, true, true);
    if (cap.empty()) return false;
    for (const TSpaltenSchluessel& s : Schluessel(*this, true))
        if (s.keylen > 0 && s.Wert != 0 && GlobCNr2Feldname(s.Wert, true, kFnMarkiert, true, true) == cap) return true;
    return false;
}

// Translates a column position of a list into a global number. It picks the stored order for that
// list and a standard order for the file kind, and leaves the choice between them to
// SpaltenNr2GlobCNrAus.
Integer TdbProject::SpaltenNr2GlobCNr(Integer index, enumLbWas was, bool minus1wennleer) {
    if (was == eLbDXAW || was == eLbUndo) return minus1wennleer ? -1 : index;
    const TLZuvuzev* ll = getLLP();
    // Sized for the longest order, the export one; the other orders fill 52 bytes.
    Byte gespeichert[72] = {};
    int laenge = 0;
    auto nimm = [&](const Byte* b, int n) {
        std::memcpy(gespeichert, b, size_t(n));
        laenge = n;
    };
    switch (was) {
    case eLbQSO:
    case eLbQSO2: if (ll) nimm(ll->QSOLCKSpaltenIndexe, 52); break;
    case eLbExpLog:
    case eLbExpQSO:
    case eLbExpQSO2:
        if (ll) {
            nimm(ll->ExportSpaltenIndexe, 52);
            // The export order lies in two pieces of 52 and 20 bytes, joined here into one run of
            // 72.
            std::memcpy(gespeichert + 52, ll->ExportSpaltenIndexe2, 20);
            laenge = 72;
        }
        break;
    case eLbLogLCS: if (ll) nimm(ll->LCSSpaltenIndexe, 52); break;
    case eLbQsoEing: if (ll) nimm(ll->QESpaltenIndexe, 52); break;
    case eLbLabelLog: if (oSetups) nimm(oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe.data(), 52); break;
    case eLbLabelQSO: if (oSetups) nimm(oSetups->getLayout()->spalten.LabelRechtsSpaltenIndexe.data(), 52); break;
    case eLbFiVorauswahl:
    case eLbFiAuswahl:
    case eLbFiEingereicht:
    case eLbFiBestaetigt:
    case eLbFiGesperrt:
        if (Typ == eProjectAuswertung) {
            const TAuswertung& a = neuRecAuswertung();
            const Byte* rows[] = {a.VorauswahlSpaltenIndexe, a.AuswahlSpaltenIndexe, a.EingereichtSpaltenIndexe,
                                  a.BestaetigtSpaltenIndexe, a.GesperrtSpaltenIndexe};
            // The row is chosen by distance from eLbFiVorauswahl, so the array above must keep the
            // order of the enumeration.
            nimm(rows[was - eLbFiVorauswahl], 52);
        }
        break;
    default: if (ll) nimm(ll->LBSpaltenIndexe, 52); break;
    }
    // Foreign file kinds have no standard order and pass an empty one.
    std::vector<int> standard;
    if (IstAktuell()) standard = StandardSpaltenfolge(was, false);
    else if (ll && ll->DateiTyp == 5) standard = StandardSpaltenfolge(was, true);
    // A length of 0 means that no stored order was available; the helper then gets null instead of
    // a block of zeros.
    return SpaltenNr2GlobCNrAus(laenge ? gespeichert : nullptr, laenge, standard, index, minus1wennleer);
}

Integer TdbProject::GlobCNr2Internindex(Integer GlobCNr) { return GlobCNr2InternindexIn(Schluessel(*this, true), GlobCNr); }

Integer TdbProject::KeyNr2GlobCNr(Integer key) { return KeyNr2GlobCNrIn(Schluessel(*this, false), key); }

Integer TdbProject::GlobCNr2KeyNr_neu(Integer GlobCNr, bool egb) {
    return IstAktuell() ? GlobCNr2KeyNr_neuIn(Schluessel(*this, egb), GlobCNr) : 4;
}

Byte TdbProject::getKeyLen(Integer GlobCNr, bool egb) { return getKeyLenIn(Schluessel(*this, egb), GlobCNr); }

Integer TdbProject::GlobCNr2SortListIndex(Integer GlobCNr, bool LC, bool egb) {
    if (!IstAktuell()) return -1;
    // The caption function is handed in so that the helper can use captions without knowing the
    // record.
    return GlobCNr2SortListIndexIn(Schluessel(*this, egb),
                                   [&](int nr) { return GlobCNr2Feldname(nr, LC, kFnUebersetzen, egb, true); }, GlobCNr);
}

// Counts only columns that have both a key and a caption, from 0. With key lengths 10, 0 and 8 and
// captions on all three, index 1 gives the third entry. A negative or too large index gives 0.
Integer TdbProject::SortlistIndex2GlobCNr(Integer sortlistindex, Byte e, bool LC, bool egb) {
    if (sortlistindex < 0) return 0;
    Integer wahl = 0;
    for (const TSpaltenSchluessel& s : Schluessel(*this, egb)) {
        if (s.keylen == 0 || GlobCNr2Feldname(s.Wert, LC, e, egb, true).empty()) continue;
        if (wahl++ == sortlistindex) return s.Wert;
    }
    return 0;
}

Integer TdbProject::SortlistIndex2KeyNr(Integer sortlistindex, enumLbWas, bool& neuschluessel, bool LC, bool egb) {
    neuschluessel = false;
    return SortlistIndex2KeyNrIn(Schluessel(*this, egb), [&](int nr) { return GlobCNr2Feldname(nr, LC, 0, egb, false); },
                                 sortlistindex, IstAktuell());
}

// Goes by way of the sort list: the number becomes a list position, and the position becomes a
// key. Both steps must get the same LC and egb, or the position would refer to a different list.
Integer TdbProject::GlobCNr2KeyNr(Integer GlobCNr, enumLbWas was, bool LC, bool) {
    const bool egb = was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt;
    bool neu = false;
    return SortlistIndex2KeyNr(GlobCNr2SortListIndex(GlobCNr, LC, egb), was, neu, LC, egb);
}

void TdbProject::getMatchItems(TStrings& ts, bool LC, Byte e, bool egb, bool nurSQLFelder) {
    ts.Clear();
    if (IstAktuell()) {
        TMatchQuelle q;
        q.Feldname = [&](int nr, Byte f) { return GlobCNr2Feldname(nr, LC, f, egb, false); };
        q.IstSQLFeld = [&](int nr) { return IstSQLFeld(nr); };
        q.LC = LC;
        q.SWLMode = SWLMode();
        for (const String& z : MatchItemsAktuell(q, e, nurSQLFelder)) ts.Add(z);
        return;
    }
    // Other formats have no match table, so numbers 1 to 52 are tried and those without a caption
    // are dropped.
    for (Integer nr = 1; nr <= 52; ++nr) {
        if (nurSQLFelder && !IstSQLFeld(nr)) continue;
        const String cap = GlobCNr2Feldname(nr, LC, e, egb, false);
        if (cap.empty()) continue;
        String n = IntToStr(nr);
        if (n.size() < 2) n.insert(n.begin(), u'0');
        ts.Add((e & kFnMitNummer) ? u"(" + n + u")  " + cap : cap);
    }
}

// Turns a row of the match list, counted from 1, back into a column number. If 1 and 3 have
// captions and 2 has none, row 2 gives 3. A row beyond the last one gives 0.
Integer TdbProject::Matchliste2GlobCNr(Integer matchfeldnr, bool egb, bool nurSQLFelder) {
    if (!IstAktuell()) return matchfeldnr;
    Integer zahl = 0;
    for (Integer nr = 1; nr <= 100; ++nr) {
        if (GlobCNr2Feldname(nr, false, kFnUebersetzen, egb, false).empty()) continue;
        // The same filter must be set as when the list was filled, otherwise the count drifts.
        if (nurSQLFelder && !IstSQLFeld(nr)) continue;
        if (++zahl == matchfeldnr) return nr;
    }
    return 0;
}

namespace {
// Pads to at least two digits; 100 keeps its three. getSortItems cuts off exactly two characters
// and so depends on numbers up to 99.
String Zwei(Integer n) {
    String s = IntToStr(n);
    if (s.size() < 2) s.insert(s.begin(), u'0');
    return s;
}
}  // namespace

void TdbProject::getMatchItemsFromIndex(TStrings& ts, enumLbWas was, bool LC, Byte e) {
    ts.Clear();
    const bool egb = was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt;
    const bool export_ = was == eLbExpLog;
    for (Integer pos = 1; pos <= (export_ ? 72 : 52); ++pos) {
        // Outside the export an empty position comes back as -1 and is skipped by the next line.
        const Integer nr = SpaltenNr2GlobCNr(pos, was, !export_);
        if (nr < 0) continue;
        const String cap = GlobCNr2Feldname(nr, LC, e, egb, !export_);
        if (!cap.empty()) ts.Add(u"(" + Zwei(nr) + u")  " + cap);
    }
}

// Fills the sort choices. With tsi the rows are sorted by rank and caption, and tsi keeps for each
// row its rank and its former position; without tsi they stay in field order.
void TdbProject::getSortItems(TStrings& ts, TStrings* tsi, bool LC, Byte e, bool egb) {
    ts.Clear();
    if (tsi) tsi->Clear();
    if (IstAktuell()) {
        const TLBFeld* l = getLBFelderP(egb);
        if (!l) return;
        std::vector<String> items;
        for (Integer pos = 1; pos <= 100; ++pos) {
            const TLBFeld& f = l[pos - 1];
            if (f.keylen == 0) continue;
            const String cap = GlobCNr2Feldname(f.Wert, LC, e, egb, true);
            if (cap.empty()) continue;
            if (tsi) {
                const String rang = GlobCNr2Feldrang(f.Wert, LC);
                // Packs rank, caption and position into one text, so that a plain text sort orders
                // by rank first. The position counts the rows accepted so far; at most 100 exist,
                // so it runs from 00 to 99.
                items.push_back((rang.empty() ? String(u" ") : rang.substr(0, 1)) + cap + Zwei(Integer(items.size())));
            } else {
                ts.Add((e & kFnMitNummer) ? u"(" + Zwei(pos) + u")  " + cap : cap);
            }
        }
        if (!tsi) return;
        std::sort(items.begin(), items.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
        for (const String& z : items) {
            // Unpacks the text again: "1Call07" gives the row "Call" and the tsi entry "107".
            ts.Add(z.substr(1, z.size() - 3));
            tsi->Add(z.substr(0, 1) + z.substr(z.size() - 2));
        }
        return;
    }
    if (LLProgramm(*this) == u"KORVANE") {
        // The old format has a fixed set of sort choices, whatever its field list says.
        for (const char16_t* c : {u"Datum", u"Call", u"DOK", u"DXCC"}) ts.Add(c);
        if (LC) ts.Add(u"Zusatz");
        return;
    }
    const TLZuvuzev* ll = getLLP();
    if (!ll) return;
    for (Integer pos = 1; pos <= 52; ++pos) {
        const String n = AnsiToString(ll->DBBlock[pos - 1].s.view());
        // The field names lie without gaps from the start, so the first empty one ends the list.
        if (n.empty()) break;
        ts.Add((e & kFnMitNummer) ? u"(" + Zwei(pos) + u")  " + n : n);
    }
}

Integer TdbProject::Key2SortlistIndex(Integer key, bool LC, const TStrings& ts, bool egb) {
    // Outside the current format keys 4 and 17 map to rows 2 and 3, and other keys to one less
    // than themselves: key 1 gives row 0.
    if (!IstAktuell()) return key == 4 ? 2 : key == 17 ? 3 : key - 1;
    const Integer nr = KeyNr2GlobCNrIn(Schluessel(*this, egb), key);
    const String cap = GlobCNr2Feldname(nr, LC, kFnUebersetzen, egb, false);
    // Row 1 is the answer when the caption is not in the list.
    Integer r = 1;
    for (Integer i = 0; i < ts.Count(); ++i)
        if (ts[i] == cap) r = i;
    // A Logcheck column that was not found is placed one past the last row.
    if (LC && r == 1 && cap == u"Logcheck") r = ts.Count();
    return r;
}

String TdbProject::getSortStringmin(Integer index) {
    const Byte typ = LLTyp(*this);
    if (typ == 5 || typ == 9) {
        const String prog = LLProgramm(*this);
        if (prog != u"KORVANE" && !AktuelleGeneration(prog)) return {};
        switch (index) {
        case 1: return u"Datum";
        case 2: return u"Call";
        // The user's own name for this column goes before the built-in one.
        case 3: return oSetups && !oSetups->getWeitere()->DOK.empty() ? oSetups->getWeitere()->DOK : String(u"DOK");
        case 4: return u"DXCC";
        case 5:
        case 17: return u"LogCheck";
        default: return {};
        }
    }
    const TLZuvuzev* ll = getLLP();
    // Foreign files name their sort field in the description; the range check protects the 52
    // entries.
    return ll && index >= 1 && index <= 52 ? AnsiToString(ll->DBBlock[index - 1].s.view()) : String();
}

// Sets the stored column order of one list to zeros. Orders in the log description are cleared in
// a copy that goes back through setLL; the label orders in the setup and those of an Auswertung
// are cleared in place.
void TdbProject::LoescheSpalten(enumLbWas was) {
    if (was == eLbDXAW || was == eLbUndo) return;
    TLZuvuzev* ll = getLLP();
    if (ll) {
        TLZuvuzev kopie = *ll;
        switch (was) {
        case eLbQSO:
        case eLbQSO2: std::memset(kopie.QSOLCKSpaltenIndexe, 0, 52); break;
        case eLbExpLog:
        case eLbExpQSO:
        case eLbExpQSO2: std::memset(kopie.ExportSpaltenIndexe, 0, 52); break;
        case eLbLogLCS: std::memset(kopie.LCSSpaltenIndexe, 0, 52); break;
        case eLbQsoEing: std::memset(kopie.QESpaltenIndexe, 0, 52); break;
        case eLbLabelLog:
            if (oSetups) oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe.fill(0);
            break;
        case eLbLabelQSO:
            if (oSetups) oSetups->getLayout()->spalten.LabelRechtsSpaltenIndexe.fill(0);
            break;
        case eLbFiVorauswahl:
        case eLbFiAuswahl:
        case eLbFiEingereicht:
        case eLbFiBestaetigt:
        case eLbFiGesperrt:
            if (Typ == eProjectAuswertung) {
                TAuswertung& a = neuRecAuswertung();
                Byte* rows[] = {a.VorauswahlSpaltenIndexe, a.AuswahlSpaltenIndexe, a.EingereichtSpaltenIndexe,
                                a.BestaetigtSpaltenIndexe, a.GesperrtSpaltenIndexe};
                // Uses the same distance from eLbFiVorauswahl as SpaltenNr2GlobCNr, so the two
                // arrays must list their rows alike.
                std::memset(rows[was - eLbFiVorauswahl], 0, 52);
            }
            break;
        default: std::memset(kopie.LBSpaltenIndexe, 0, 52); break;
        }
        setLL(kopie);
    }
}

// In the current format the answer is the number read from the row's text, not its position, so it
// stays right when rows are missing or sorted differently. No selection gives -1.
Integer TdbProject::GetGruppenFeldItemIndex(TComboBox& F) {
    const Integer i = F.ItemIndex();
    if (!IstAktuell()) return i;
    if (i < 0 || i >= F.Items().Count()) return -1;
    return GruppenZeilenNummer(F.Items()[i]);
}

void TdbProject::SetGruppenFeldItemIndex(TComboBox& F, Integer index) {
    if (!IstAktuell()) {
        F.SetItemIndex(index);
        return;
    }
    // Looks for the row bearing the number; when there is none, the selection stays as it was.
    for (Integer i = 0; i < F.Items().Count(); ++i)
        if (GruppenZeilenNummer(F.Items()[i]) == index) {
            F.SetItemIndex(i);
            return;
        }
}

String TdbProject::GetGruppenFeldCaption(TComboBox& F, Integer index) { return GetGruppenFeldCaption(F.Items(), index); }

String TdbProject::GetGruppenFeldCaption(const TStrings& F, Integer index) {
    // Other formats use the index as a plain row position, and one outside the list gives an empty
    // text.
    if (!IstAktuell()) return index >= 0 && index < F.Count() ? F[index] : String();
    std::vector<String> zeilen;
    for (Integer i = 0; i < F.Count(); ++i) zeilen.push_back(F[i]);
    return GruppenFeldCaption(zeilen, index);
}
