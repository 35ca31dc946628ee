/*
 * Keeps one record of one project kind in two images: the working image that getters and setters
 * use, and the stored image that mirrors the row last read or written. Loading copies the driver's
 * buffer into the stored image and, on request, into the working one. Add and Change take the
 * opposite way, from the working image through the buffer to the table, and refresh the stored
 * image only on success. Setters therefore reach the table only with the next Add or Change.
 * Logbook passwords go their own way through a password store that files them by record number.
 */
#include "tables/projects/project_base.h"

#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/storage_hooks.h"
#include "tables/projects/project_texte.h"

#include <cstring>
#include <utility>

using kv::detail::Txt;
using kv::detail::SetTxt;

namespace {


// Without the string toolkit the number is plain decimal, for ISAM as well.
String KeyNr(Integer n, bool isam) { return oStrings ? oStrings->link2KeyStr(n, isam) : IntToStr(n); }

}  // namespace

TdbProjectBase::TdbProjectBase(enumProject typ, Integer Nr, enumTreiberTyp treiberTyp)
    : TdbBase([&] {
          // The base class needs the driver type before the member Typ is initialised, so the
          // lambda tests the parameter typ and not IstLabel().
          const bool label = typ == eProjectLabel || typ == eProjectLabelVorlage || typ == eProjectLabelBsp ||
                             typ == eProjectLabelNotiz;
          return label ? LabelTreiberTyp(treiberTyp) : treiberTyp;
      }()),
      Typ(typ),
      img_(std::make_unique<TBilder>()) {
    std::memset(static_cast<void*>(img_.get()), 0, sizeof(TBilder));
    // Opens the table set only when nobody has it open yet; mitopendb notes that this object did
    // it and so owes the matching Close.
    if (!getDB() && oDatProject && Integer(Typ) < kAnzahlProjectArten)
        mitopendb = oDatProject->Open(ProjectSet(Typ), TreiberLocal, Nr, TreiberTyp);
}

TdbProjectBase::~TdbProjectBase() {
    if (mitopendb && oDatProject) oDatProject->Close(ProjectSet(Typ), false, TreiberLocal, TreiberTyp);
}

// Null means no table, either because the data object is missing or because the kind lies beyond
// the table-backed ones; the constructor, Add and Change all test for it.
TdbTreiber* TdbProjectBase::getDB() {
    if (!oDatProject || Integer(Typ) >= kAnzahlProjectArten) return nullptr;
    return oDatProject->GetDB(Typ, TreiberTyp, TreiberLocal, false);
}

// RecGroesse, NeuBild and IBild branch on the kind in the same order and must stay in step: the
// size is used for raw copies into the images, and size 0 goes with a null image.
Integer TdbProjectBase::RecGroesse() const {
    if (IstLogbuch()) return sizeof(TRecProject);
    if (Typ == eProjectAuswertung) return sizeof(TAuswertung);
    if (IstLabel()) return sizeof(TRecLabel);
    if (IstNotiz()) return sizeof(TRecLabelNotiz);
    return 0;
}

void* TdbProjectBase::NeuBild() {
    if (IstLogbuch()) return &img_->neuRecProject;
    if (Typ == eProjectAuswertung) return &img_->neuRecAuswertung;
    if (IstLabel()) return &img_->neuRecLabel;
    if (IstNotiz()) return &img_->neuRecNotiz;
    return nullptr;
}

void* TdbProjectBase::IBild() {
    if (IstLogbuch()) return &img_->iRecProject;
    if (Typ == eProjectAuswertung) return &img_->iRecAuswertung;
    if (IstLabel()) return &img_->iRecLabel;
    if (IstNotiz()) return &img_->iRecNotiz;
    return nullptr;
}

// A missing buffer or a kind without a record leaves both images as they were. With updateNeuRec
// false, unsaved edits in the working image survive the reload.
void TdbProjectBase::reload_(bool updateNeuRec, bool /*updateIRec*/, bool erzwingen) {
    void* p = getPRec(erzwingen);
    const Integer n = RecGroesse();
    if (!p || n == 0) return;
    std::memcpy(IBild(), p, static_cast<size_t>(n));
    if (updateNeuRec) std::memcpy(NeuBild(), IBild(), static_cast<size_t>(n));
}

// Builds the key from the stored image, so a row is still found under its former name or number
// after the working image has been edited. Change depends on this.
String TdbProjectBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    if (IstLogbuch() || Typ == eProjectAuswertung || IstNotiz()) {
        Integer nr = IstLogbuch() ? img_->iRecProject.autore
                     : Typ == eProjectAuswertung ? img_->iRecAuswertung.autore
                                                 : img_->iRecNotiz.autore;
        return KeyNr(nr, isam);
    }
    if (IstLabel()) {
        const TRecLabel& r = img_->iRecLabel;
        String g = Txt(r.Gruppe), n = Txt(r.Name), nr;
        if (isam) {
            if (oStrings) {
                // ISAM label keys use fixed widths, 10 for the group and 20 for the name, and a
                // binary-link form of the number. The other drivers join the plain values: group
                // "A", name "B" and number 3 give A, B and 3 with sqlTrenner() between them.
                g = oStrings->PadCut(g, 10, true);
                n = oStrings->PadCut(n, 20, true);
                nr = oStrings->int2link(r.lfdNummer, true);
            }
        } else {
            nr = IntToStr(r.lfdNummer);
        }
        return g + sqlTrenner() + n + sqlTrenner() + nr;
    }
    return {};
}

// Delivers the length to be written, where 0 stands for the full record. False means that the
// block length in the record is unusable or the kind has no record, and the callers then refuse to
// write.
bool TdbProjectBase::GespeicherteLaenge(const void* buf, Integer& laenge) const {
    if (IstLogbuch()) return ProjectRecSize(*static_cast<const TRecProject*>(buf), laenge);
    if (Typ == eProjectAuswertung) {
        laenge = 0;  // the full record
        return true;
    }
    if (IstLabel()) return LabelRecSize(*static_cast<const TRecLabel*>(buf), laenge);
    if (IstNotiz()) return LabelNotizRecSize(*static_cast<const TRecLabelNotiz*>(buf), laenge);
    return false;
}

bool TdbProjectBase::Change(enumDBChangeTyp Fast) {
    if (!Schreibbar()) return false;
    const Integer n = RecGroesse();
    // A damaged block length is refused before anything is written.
    Integer laenge = 0;
    if (!GespeicherteLaenge(NeuBild(), laenge)) {
        kv::detail::StorageMeldung(Uebersetze(u"Ungültige Blocklänge im Projektsatz!"));
        return false;
    }
    // The row is looked up by the stored key before the buffer is overwritten, so that ChangePrim
    // writes to the row this object stands on.
    if (!getDB() || !FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, NeuBild(), static_cast<size_t>(n));
    const bool ok = ChangePrim(Fast, laenge);
    // After a failed write the stored image keeps the old key and the working image the edits, so
    // a second attempt looks for the same row.
    if (ok) std::memcpy(IBild(), NeuBild(), static_cast<size_t>(n));
    return ok;
}

namespace kv::detail {
void UebertrageSlotPasswoerter(Integer alt, Integer neu);
}

namespace {
// Passwords set before the record had its number are filed under the old number: move them to
// the number the table assigned, so they are not lost.
void UebertragePasswoerter(std::int32_t alt, std::int32_t neu) {
    // Two otherwise empty records serve only as carriers of the old and the new number for the
    // store's functions.
    TRecProject vorher{};
    TRecProject nachher{};
    vorher.autore = alt;
    nachher.autore = neu;
    for (enumProjectPasswort pw : {ePwEqsl, ePwLotw, ePwOnlineLog, ePwLotwTqsl}) {
        String wert;
        if (!ProjectPasswort(vorher, pw, wert) || wert.empty()) continue;
        // The old entry is emptied only after the new number has taken the value; if that is
        // refused, the password stays under the old number.
        if (SetzeProjectPasswort(nachher, pw, wert)) SetzeProjectPasswort(vorher, pw, String(), nullptr, false);
    }
    kv::detail::UebertrageSlotPasswoerter(alt, neu);
}
}  // namespace

bool TdbProjectBase::Add() {
    if (!Schreibbar()) return false;
    const Integer n = RecGroesse();
    Integer laenge = 0;
    if (!GespeicherteLaenge(NeuBild(), laenge)) {
        kv::detail::StorageMeldung(Uebersetze(u"Ungültige Blocklänge im Projektsatz!"));
        return false;
    }
    if (!getDB()) return false;
    // The buffer is cleared before it is fetched and filled; clearing it later would wipe the new
    // record.
    ClearPrim();
    void* p = getPRec(true);
    if (!p) return false;
    std::memcpy(p, NeuBild(), static_cast<size_t>(n));
    std::int32_t alt = 0;
    // Add takes the number from bytes 4 to 7 in every kind, behind the four bytes of dele. A
    // record type with a different header would break this and the copying back below.
    std::memcpy(&alt, static_cast<Byte*>(NeuBild()) + 4, 4);
    const bool ok = AddPrim(eDBAddStd, laenge);
    if (ok) {
        std::memcpy(NeuBild(), p, 8);  // dele and the assigned autore
        // A driver that leaves the new number out of its buffer still knows the row it added.
        std::int32_t nr = 0;
        std::memcpy(&nr, static_cast<Byte*>(NeuBild()) + 4, 4);
        if (nr == 0) {
            nr = getWorkRefNr();
            std::memcpy(static_cast<Byte*>(NeuBild()) + 4, &nr, 4);
        }
        std::memcpy(IBild(), NeuBild(), static_cast<size_t>(n));
        // The record size stands in for the logbook kind here. If passwords were set while the
        // number was 0 and the table assigns 17, they move from 0 to 17; with an unchanged number
        // there is nothing to move.
        if (n == Integer(sizeof(TRecProject)) && alt != nr) UebertragePasswoerter(alt, nr);
    }
    return ok;
}

// Zeroes both images, so the number becomes 0 too and a following Add starts without the identity
// of the former record.
void TdbProjectBase::Clear() {
    if (getDB()) ClearPrim();
    if (!Schreibbar()) return;
    const Integer n = RecGroesse();
    std::memset(NeuBild(), 0, static_cast<size_t>(n));
    std::memset(IBild(), 0, static_cast<size_t>(n));
}

// ---- header fields ----

Integer TdbProjectBase::autore() const {
    // Read from the working image, whereas getHauptKeyStr uses the stored one; the two can differ
    // until the record is written.
    if (IstLogbuch()) return img_->neuRecProject.autore;
    if (Typ == eProjectAuswertung) return img_->neuRecAuswertung.autore;
    if (IstLabel()) return img_->neuRecLabel.autore;
    if (IstNotiz()) return img_->neuRecNotiz.autore;
    return 0;
}

String TdbProjectBase::Name() const {
    if (IstLogbuch()) return Txt(img_->neuRecProject.Name);
    if (Typ == eProjectAuswertung) return Txt(img_->neuRecAuswertung.Name);
    if (IstLabel()) return Txt(img_->neuRecLabel.Name);
    return {};
}

// For kinds without a name, such as notes, the value is dropped silently, matching the empty
// result of Name().
void TdbProjectBase::setName(const String& s) {
    if (IstLogbuch()) SetTxt(img_->neuRecProject.Name, s);
    else if (Typ == eProjectAuswertung) SetTxt(img_->neuRecAuswertung.Name, s);
    else if (IstLabel()) SetTxt(img_->neuRecLabel.Name, s);
}

String TdbProjectBase::Bemerkung() const {
    if (IstLogbuch()) return Txt(img_->neuRecProject.Bemerkung);
    if (Typ == eProjectAuswertung) return Txt(img_->neuRecAuswertung.Bemerkung);
    return {};
}

void TdbProjectBase::setBemerkung(const String& s) {
    if (IstLogbuch()) SetTxt(img_->neuRecProject.Bemerkung, s);
    else if (Typ == eProjectAuswertung) SetTxt(img_->neuRecAuswertung.Bemerkung, s);
}

String TdbProjectBase::abweichendesRufzeichen() const {
    return IstLogbuch() ? Txt(img_->neuRecProject.abweichendesRufzeichen) : String();
}

void TdbProjectBase::setAbweichendesRufzeichen(const String& s) {
    if (IstLogbuch()) SetTxt(img_->neuRecProject.abweichendesRufzeichen, s);
}

String TdbProjectBase::abweichendeRegnummer() const {
    return IstLogbuch() ? Txt(img_->neuRecProject.abweichendeRegnummer) : String();
}

void TdbProjectBase::setAbweichendeRegnummer(const String& s) {
    if (IstLogbuch()) SetTxt(img_->neuRecProject.abweichendeRegnummer, s);
}

Integer TdbProjectBase::lfdNummer() const {
    // Tests the two project kinds by name instead of IstLogbuch(); the record count and block size
    // below follow the same rule. Other kinds read 0, and their setters do nothing.
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) return img_->neuRecProject._lfdNummer;
    if (IstLabel()) return img_->neuRecLabel.lfdNummer;
    return 0;
}

void TdbProjectBase::setlfdNummer(Integer i) {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) img_->neuRecProject._lfdNummer = i;
    else if (IstLabel()) img_->neuRecLabel.lfdNummer = i;
}

Integer TdbProjectBase::DSAnzahl() const {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) return img_->neuRecProject.DSAnzahl;
    if (IstLabel()) return img_->neuRecLabel.DSAnzahl;
    return 0;
}

void TdbProjectBase::setDSAnzahl(Integer i) {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) img_->neuRecProject.DSAnzahl = i;
    else if (IstLabel()) img_->neuRecLabel.DSAnzahl = i;
}

Integer TdbProjectBase::LBlockgroesse() const {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) return img_->neuRecProject.LBlockGroesse;
    if (IstLabel()) return img_->neuRecLabel.LBlockGroesse;
    return 0;
}

void TdbProjectBase::setLBlockgroesse(Integer i) {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp) img_->neuRecProject.LBlockGroesse = i;
    else if (IstLabel()) img_->neuRecLabel.LBlockGroesse = i;
}

// ---- passwords ----

namespace {
// Leaves p unset when it returns false, so callers may use p only after true. The TQSL password
// belongs to no web service here and has its own pair of methods.
bool PwArt(enumExternWebdb e, enumProjectPasswort& p) {
    switch (e) {
    case eExternWebDBEQSL: p = ePwEqsl; return true;
    case eExternWebDBLotW: p = ePwLotw; return true;
    case eExternWebDBOnlineLog: p = ePwOnlineLog; return true;
    default: return false;
    }
}
}  // namespace

String TdbProjectBase::LiesPasswort(enumProjectPasswort p) {
    if (Typ != eProjectProject && Typ != eProjectProjectTemp) return {};
    // Old clear values go to the store first; a value the store refuses stays readable.
    TRecProject& r = img_->neuRecProject;
    // The clear values are copied first because moving them to the store may empty the record's
    // fields. The array is indexed with enumProjectPasswort, so its order must match that enum.
    const qkstring255 vorher[] = {r.eqslpasswort_, r.lotwpasswort_, r.OnlineLogpasswort_, r.lotwtqslpw};
    PasswoerterAuslagern(r, true);
    const qkstring255& alt = vorher[p];
    String pw;
    if (ProjectPasswort(r, p, pw)) return pw;
    return AnsiToString(alt.view());
}

bool TdbProjectBase::SetzePasswort(enumProjectPasswort p, const String& s) {
    if (Typ != eProjectProject && Typ != eProjectProjectTemp) return false;
    TRecProject& r = img_->neuRecProject;
    // The store must accept the value before the clear field is emptied; after a refusal the
    // record is unchanged. The emptied field itself reaches the table only with the next Add or
    // Change.
    if (!SetzeProjectPasswort(r, p, s)) return false;
    switch (p) {
    case ePwEqsl: r.eqslpasswort_ = ""; break;
    case ePwLotw: r.lotwpasswort_ = ""; break;
    case ePwOnlineLog: r.OnlineLogpasswort_ = ""; break;
    case ePwLotwTqsl: r.lotwtqslpw = ""; break;
    }
    return true;
}

String TdbProjectBase::webdbpasswort(enumExternWebdb e) {
    enumProjectPasswort p;
    if (PwArt(e, p)) return LiesPasswort(p);
    // Services without a field of their own in the record keep their password in a slot.
    return WebdbSlotPasswort(e);
}

bool TdbProjectBase::setwebdbpasswort(enumExternWebdb e, const String& s) {
    enumProjectPasswort p;
    if (PwArt(e, p)) return SetzePasswort(p, s);
    return SetzeWebdbSlotPasswort(e, s);
}

String TdbProjectBase::lotwtqslpw() { return LiesPasswort(ePwLotwTqsl); }
bool TdbProjectBase::setlotwtqslpw(const String& s) { return SetzePasswort(ePwLotwTqsl, s); }

// ---- note text ----

String TdbProjectBase::SNotiz() const {
    if (!IstNotiz()) return {};
    const TRecLabelNotiz& r = img_->neuRecNotiz;
    // The length comes from the stored record and bounds the loop below, so a negative one or one
    // beyond the block is reported and yields an empty text.
    if (r.Laenge < 0 || r.Laenge > Integer(sizeof(TLabelBlock))) {
        kv::detail::StorageMeldung(Uebersetze(u"Ungültige Länge im Notizsatz!"));
        return {};
    }
    String t(size_t(r.Laenge), u'\0');
    // The cast to Byte prevents sign extension: where char is signed, the byte E4 would otherwise
    // become FFE4 instead of 00E4.
    for (Integer i = 0; i < r.Laenge; ++i) t[size_t(i)] = char16_t(Byte(r.LBB[i]));
    return t;
}

bool TdbProjectBase::setSNotiz(const String& s) {
    if (!IstNotiz()) return false;
    // An overlong note is rejected whole, and the previous text and length stay in place.
    if (s.size() > sizeof(TLabelBlock)) {
        kv::detail::StorageMeldung(Uebersetze(u"Die Notiz ist zu lang und wurde nicht übernommen."));
        return false;
    }
    TRecLabelNotiz& r = img_->neuRecNotiz;
    // One byte is stored per character, so codes up to 00FF come back unchanged from SNotiz. Bytes
    // behind the new end keep their old content; Laenge alone marks where the text stops.
    for (size_t i = 0; i < s.size(); ++i) r.LBB[i] = char(Byte(s[i] & 0xFF));
    r.Laenge = Integer(s.size());
    return true;
}

// ---- services of the project list and the QSO entry ----

namespace {
TProjectRecHooks& RecHooks() {
    // Created on first use, so hooks can be set even during the static initialisation of another
    // module.
    static TProjectRecHooks h;
    return h;
}
}  // namespace

void SetProjectRecHooks(TProjectRecHooks h) { RecHooks() = std::move(h); }
const TProjectRecHooks& ProjectRecHooks() { return RecHooks(); }

TdbProjectBase* TdbProjectBase::AktLogbuch() const {
    // Null when no hook is set, when the current project is this very object, or when it is not a
    // logbook; callers must check.
    TdbProjectBase* p = RecHooks().AktProject ? RecHooks().AktProject() : nullptr;
    return p && p != this && p->IstLogbuch() ? p : nullptr;
}

// The pointer leads into the working image, so it lives no longer than this object, and changes
// through it are unsaved edits. The Kv2 kind is served only on request.
TRecProject* TdbProjectBase::Logbuch(bool mitKv2) {
    if (Typ == eProjectProject || Typ == eProjectProjectTemp || (mitKv2 && Typ == eProjectProjectKv2))
        return &img_->neuRecProject;
    return nullptr;
}

const TRecProject* TdbProjectBase::Logbuch(bool mitKv2) const {
    // Casting const away is harmless here: the other overload only picks an address, and the
    // result is const again.
    return const_cast<TdbProjectBase*>(this)->Logbuch(mitKv2);
}
