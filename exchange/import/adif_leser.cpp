// The ADIF reader of the foreign-log import: two passes over the file's bytes. The first finds
// the fields and lays out the columns, the second stores one line of ";"-separated values per
// record. Lengths count the bytes the file holds (line ends included); a UTF-8 value counted in
// characters reads the same as one counted in bytes. The run is called on the UI thread; in the
// second pass a thread of its own reads and maps the records while the UI thread stores the
// lines, so the table, the run's list and the progress stay on the UI thread.
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "exchange/import/feldnummern.h"
#include "exchange/import/leser_hilfen.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/zeilen_maske.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// The bytes of the file, read in blocks; a window of the bytes ahead is kept for look-ahead.
class TDateiBytes {
public:
    explicit TDateiBytes(const String& datei) {
        try {
            fs_ = std::make_unique<TFileStream>(datei, fmOpenRead | fmShareDenyNone);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF");
        }
    }
    bool Offen() const { return fs_ != nullptr; }
    void Anfang() {
        if (!fs_) return;
        fs_->Seek(0, soBeginning);
        buf_.clear();
        pos_ = 0;
        ende_ = false;
    }
    // Makes n bytes from the position available when the file holds them; answers how many are.
    size_t Sichere(size_t n) {
        while (buf_.size() - pos_ < n && !ende_) {
            if (pos_ > 0) {
                buf_.erase(0, pos_);
                pos_ = 0;
            }
            const size_t alt = buf_.size();
            const size_t block = std::max<size_t>(1 << 20, n);
            buf_.resize(alt + block);
            const Int64 r = fs_->Read(buf_.data() + alt, static_cast<Int64>(block));
            buf_.resize(alt + static_cast<size_t>(std::max<Int64>(r, 0)));
            if (r <= 0) ende_ = true;
        }
        return std::min(n, buf_.size() - pos_);
    }
    bool Ende() { return Sichere(1) == 0; }
    // The bytes from the position that are read already (at least one unless the file ended).
    std::string_view Vorrat() {
        Sichere(1);
        return std::string_view(buf_.data() + pos_, buf_.size() - pos_);
    }
    int Byte_(size_t i = 0) { return Sichere(i + 1) > i ? static_cast<unsigned char>(buf_[pos_ + i]) : -1; }
    std::string_view Blick(size_t n) {
        const size_t m = Sichere(n);
        return std::string_view(buf_.data() + pos_, m);
    }
    void Weiter(size_t n) { pos_ += std::min(n, buf_.size() - pos_); }

private:
    std::unique_ptr<TFileStream> fs_;
    std::string buf_;
    size_t pos_ = 0;
    bool ende_ = false;
};

struct TFeld {
    std::string name;  // the tag's name as written
    std::string tag;   // the whole tag text
    std::string wert;  // the value's bytes
};

// The fields of one record. Its entries stay from record to record, so that their strings keep
// their room and a record of the usual size allocates nothing.
class TFelder {
public:
    void clear() { n_ = 0; }
    bool empty() const { return n_ == 0; }
    size_t size() const { return n_; }
    TFeld& Neu() {
        if (n_ == v_.size()) v_.emplace_back();
        return v_[n_++];
    }
    const TFeld* begin() const { return v_.data(); }
    const TFeld* end() const { return v_.data() + n_; }
    const TFeld& operator[](size_t i) const { return v_[i]; }

private:
    std::vector<TFeld> v_;
    size_t n_ = 0;
};

char Gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string Gross(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = Gross(c);
    return r;
}
bool Leer(char c) { return static_cast<unsigned char>(c) <= ' '; }
// Whether s in upper case is g (g upper case already).
bool GleichGross(std::string_view s, std::string_view g) {
    if (s.size() != g.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (Gross(s[i]) != g[i]) return false;
    return true;
}
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && Leer(s.back())) s.remove_suffix(1);
    return s;
}

// Bytes of a UTF-8 sequence beginning with b (0 for a byte that begins none).
size_t Utf8Laenge(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}
bool Folgebyte(int b) { return b >= 0 && (b & 0xC0) == 0x80; }

// The byte length of n UTF-8 characters at the start of s; 0 when s holds no such text.
size_t Utf8Bytes(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
        if (i >= s.size()) return 0;
        const size_t l = Utf8Laenge(static_cast<unsigned char>(s[i]));
        if (l == 0 || i + l > s.size()) return 0;
        for (size_t j = 1; j < l; ++j)
            if (!Folgebyte(static_cast<unsigned char>(s[i + j]))) return 0;
        i += l;
    }
    return i;
}

// Whether the text from the start of s up to the next "<" is blank.
bool BisTagLeer(std::string_view s) {
    for (char c : s) {
        if (c == '<') return true;
        if (!Leer(c)) return false;
    }
    return true;
}

bool IstUtf8Mehrbyte(std::string_view s) {
    bool mehr = false;
    for (size_t i = 0; i < s.size();) {
        const size_t l = Utf8Laenge(static_cast<unsigned char>(s[i]));
        if (l == 0 || i + l > s.size()) return false;
        for (size_t j = 1; j < l; ++j)
            if (!Folgebyte(static_cast<unsigned char>(s[i + j]))) return false;
        if (l > 1) mehr = true;
        i += l;
    }
    return mehr;
}

// A value as 8-bit text into w: UTF-8 decoded, anything else taken as it stands (the 8-bit code
// page).
void Wert8(std::string_view roh, std::string& w) {
    std::string_view t = Getrimmt(roh);
    if (IstUtf8Mehrbyte(t))
        w = StringToAnsi(Utf8ToString(std::string(t)));
    else
        w.assign(t);
}

enum class eSatz { Fertig, Beschaedigt, Dateiende };

// Reads the fields of the file's records one record at a time.
class TADIFLeser {
public:
    explicit TADIFLeser(TDateiBytes& b) : b_(b) {}
    void Anfang() {
        b_.Anfang();
        zeilenanfang_ = true;
    }
    // Whether the fields get their values (the first pass needs only names and tags).
    void MitWerten(bool an) { werte_ = an; }
    // The next record's fields; Dateiende when the file ended without a field.
    eSatz Naechster(TFelder& felder) {
        felder.clear();
        size_t satzBytes = 0;
        bool beschaedigt = false;
        while (true) {
            // Up to the next tag; a comment line outside a value is passed over.
            if (!ZumTag(satzBytes))
                return felder.empty() && !beschaedigt ? eSatz::Dateiende : (beschaedigt ? eSatz::Beschaedigt : eSatz::Fertig);
            zeilenanfang_ = false;
            // The tag. Its text is a view of the read bytes, valid until more are read.
            std::string_view blick = b_.Blick(1024);
            const size_t zu = blick.find('>', 1);
            const size_t naechstesAuf = blick.find('<', 1);
            if (zu == std::string_view::npos || (naechstesAuf != std::string_view::npos && naechstesAuf < zu)) {
                Weiter(1, satzBytes);  // a "<" that opens no tag
                continue;
            }
            const std::string_view tag = blick.substr(1, zu - 1);
            Weiter(zu + 1, satzBytes);
            const size_t d1 = tag.find(':');
            const std::string_view name = Getrimmt(tag.substr(0, d1));
            if (GleichGross(name, "EOR")) return beschaedigt ? eSatz::Beschaedigt : eSatz::Fertig;
            if (GleichGross(name, "EOH")) {
                felder.clear();
                beschaedigt = false;
                satzBytes = 0;
                continue;
            }
            bool mitLaenge = false;
            size_t laenge = 0;
            if (d1 != std::string_view::npos) {
                const size_t d2 = tag.find(':', d1 + 1);
                std::string_view l = Getrimmt(tag.substr(d1 + 1, d2 == std::string_view::npos ? std::string_view::npos : d2 - d1 - 1));
                size_t i = 0;
                while (i < l.size() && l[i] >= '0' && l[i] <= '9' && laenge <= static_cast<size_t>(kADIFSatzGrenze)) {
                    laenge = laenge * 10 + static_cast<size_t>(l[i] - '0');
                    ++i;
                }
                // A type letter may follow the digits ("8d"); anything else is no length.
                mitLaenge = i > 0 && (i == l.size() || (i + 1 == l.size() && ((l[i] >= 'A' && l[i] <= 'Z') || (l[i] >= 'a' && l[i] <= 'z'))));
                if (!mitLaenge) laenge = 0;
                if (i == 0) mitLaenge = true;  // a length that is no number gives an empty value
            }
            if (beschaedigt) {
                if (mitLaenge) Weiter(laenge, satzBytes);
                continue;
            }
            if (laenge > static_cast<size_t>(kADIFSatzGrenze) || satzBytes + laenge > static_cast<size_t>(kADIFSatzGrenze)) {
                beschaedigt = true;
                felder.clear();
                continue;
            }
            // Name and tag are copied before the value is read, which may read more bytes.
            TFeld& f = felder.Neu();
            f.name.assign(name);
            f.tag.assign(tag);
            f.wert.clear();
            if (d1 == std::string_view::npos) {
                // No length: the value runs to the next tag.
                int c;
                while ((c = b_.Byte_()) >= 0 && c != '<') {
                    if (werte_) f.wert += static_cast<char>(c);
                    Weiter(1, satzBytes);
                    if (satzBytes > static_cast<size_t>(kADIFSatzGrenze)) break;
                }
                zeilenanfang_ = false;
            } else if (laenge > 0) {
                Wert(laenge, satzBytes, f.wert);
            }
            if (satzBytes > static_cast<size_t>(kADIFSatzGrenze)) {
                beschaedigt = true;
                felder.clear();
            }
        }
    }

private:
    void Weiter(size_t n, size_t& satzBytes) {
        b_.Weiter(n);
        satzBytes += n;
    }
    // Passes over the bytes up to the next "<", comment lines included (a "#" at the start of a
    // line outside a value, up to its line end); false when the file ends first.
    bool ZumTag(size_t& satzBytes) {
        bool kommentar = false;
        while (true) {
            const std::string_view v = b_.Vorrat();
            if (v.empty()) return false;
            size_t i = 0;
            bool tag = false;
            while (i < v.size()) {
                if (kommentar) {
                    const size_t nl = v.find('\n', i);
                    if (nl == std::string_view::npos) {
                        i = v.size();
                        break;
                    }
                    i = nl;
                    kommentar = false;
                    continue;
                }
                const char c = v[i];
                if (c == '<') {
                    tag = true;
                    break;
                }
                if (zeilenanfang_ && c == '#') {
                    kommentar = true;
                    continue;
                }
                zeilenanfang_ = c == '\n';
                ++i;
            }
            Weiter(i, satzBytes);
            if (tag) return true;
        }
    }
    // A value of n counted units into w: bytes, or characters when the file counts its UTF-8
    // that way.
    void Wert(size_t n, size_t& satzBytes, std::string& w) {
        std::string_view s = b_.Blick(n * 4 + 64);
        size_t nimm = std::min(n, s.size());
        const size_t zeichen = Utf8Bytes(s, n);
        if (zeichen > n) {
            const bool schneidet = nimm < s.size() && Folgebyte(static_cast<unsigned char>(s[nimm]));
            if (schneidet || (!BisTagLeer(s.substr(nimm)) && BisTagLeer(s.substr(zeichen)))) nimm = zeichen;
        }
        if (werte_) w.assign(s.substr(0, nimm));
        zeilenanfang_ = nimm > 0 && s[nimm - 1] == '\n';
        Weiter(nimm, satzBytes);
    }

    TDateiBytes& b_;
    bool zeilenanfang_ = true;
    bool werte_ = true;
};

const char* const kIgnoriert[] = {
    "AGE", "A-INDEX", "K-INDEX", "ANT_AZ", "ANT_EL", "DISTANCE", "EQSL-STATUS", "EQSL_QSLRDATE", "EQSL_QSLSDATE",
    "A_INDEX", "K_INDEX", "CHECK", "HRDCOUNTRYN", "ANT_PATH", "FORCE_INIT", "QSL_RCVD_VI", "QSL_SENT_VI", "FORCE-INIT",
    "_HRDCOUNTRYNO", "KM", "LOTW_QSLRDATE", "LOTW_QSLSDATE", "QSO_RANDOM", "QSO_COMPLET", "LOTW_QSLSDA", "EQSL_QSLSDA",
    "LAT", "LON", "QSLRDATE", "QSLSDATE", "APP_N1MM_POINTS", "APP_N1MM_RADIO_NR", "APP_N1MM_CONTINENT",
    "APP_N1MM_RADIOINTERFACED", "APP_N1MM_RUN1RUN2", "APP_N1MM_ISORIGINAL", "APP_N1MM_NETBIOSNAME",
    "APP_N1MM_ISRUNQSO", "APP_N1MM_MULT1", "APP_N1MM_MULT2", "APP_N1MM_MULT3", "APP_N1MM_ID", "APP_N1MM_CLAIMEDQSO",
    "APP_QRZLOG_LOGID", "APP_QRZLOG_ID", "APP_QRZLOG_QSLDATE", "QRZCOM_QSO_UPLOAD_DATE", "QRZCOM_QSO_UPLOAD_STATUS",
    "QSO_DATE_OFF", "MY_CITY", "MY_CNTY", "MY_COUNTRY", "MY_CQ_ZONE", "MY_ITU_ZONE", "MY_LAT", "MY_LON", "MY_NAME",
    "MY_STREET", "NUMMER", "PFX", "QSL_RCVD_VIA", "QSL_SENT_VIA", "QSO-COMPLETE", "QSO-RANDOM",
};

bool Ignoriert(const std::string& name, const std::string& kurz) {
    for (const char* n : kIgnoriert)
        if (name == n || kurz == n) return true;
    return false;
}

struct TBekannt {
    const char* name;
    enumFeldNr feld;
    Byte schalter;  // 0 always, 1 only with the switch off, 2 only with it on
};
const TBekannt kBekannt[] = {
    {"CALL", fnRufZ, 0},         {"MODE", fnMode, 0},          {"QSO_DATE", fnDatum, 0},    {"SUBMODE", fnSubMode, 0},
    {"FREQ", fnFreq, 0},         {"FREQ_TX", fnFreq, 0},       {"BAND", fnBand, 0},         {"BAND_TX", fnBand, 0},
    {"DXCC", fnDXCC, 0},         {"DOK", fnDOK, 0},            {"DARC_DOK", fnDOK, 0},      {"LDK", fnLDK, 0},
    {"IOTA", fnIOTA, 0},         {"GRIDSQUARE", fnLocator, 0}, {"QSL_RCVD", fnQSLr, 0},     {"QSL_RHO", fnQSLr, 0},
    {"QSL_SENT", fnQSLs, 0},     {"QSL_SHO", fnQSLs, 0},       {"CQZ", fnCQ, 0},            {"CONT", fnKontinent, 0},
    {"STATE", fnState, 0},       {"CNTY", fnCounty, 0},        {"WAE", fnWAE, 0},           {"ITUZ", fnITU, 0},
    {"NAME", fnName, 0},         {"QTH", fnQTH, 0},            {"RST_SENT", fnRSTs, 0},     {"RST_RCVD", fnRSTr, 0},
    {"SAT_NAME", fnSAT, 0},      {"QSL_VIA", fnQSLvia, 0},     {"TIME_ON", fnUTC, 0},       {"AGCW", fnAGCW, 0},
    {"DIG", fnDIG, 0},           {"TIME_OFF", fnUTCEnd, 0},    {"CALLCOMMENT", fnCallRem, 0}, {"CALLNOTIZ", fnCallNotiz, 0},
    {"LOGNOTIZ", fnLogNotiz, 0}, {"NOTES", fnLogNotiz, 0},     {"QSLMSG", fnRem, 0},        {"COMMENT", fnRem, 0},
    {"TX_PWR", fnMyPWr, 0},
};
const TBekannt kBekanntNach[] = {
    {"EXCALL", fnExCall, 0},     {"RST_WKD", fnRSTWKD, 0},     {"RSTWKD", fnRSTWKD, 1},     {"WKD", fnWKD, 0},
    {"QSO_WKD", fnWKD, 1},       {"OWN_GRIDSQU", fnEigLoc, 0}, {"MY_GRIDSQUA", fnEigLoc, 0}, {"OWN_TRX", fnMyTRX, 0},
    {"MY_TRX", fnMyTRX, 1},      {"OWN_ANT", fnMyAnt, 0},      {"MY_ANT", fnMyAnt, 1},      {"OWN_PWR", fnMyPWr, 2},
    {"SPECIAL", fnSpecial, 0},   {"MF_NO", fnMF, 0},           {"MF", fnMF, 0},             {"FREQ_RX", fnFreq2, 0},
    {"BAND_RX", fnBand2, 0},
};

std::string ZusatzName(const String& n) {
    std::string s = StringToAnsi(n);
    std::string_view t = Getrimmt(s);
    std::string r = Gross(t);
    for (char& c : r)
        if (c == ' ' || c == '-') c = '_';
    return r;
}

// The known-field table: which names set which column-number field.
class TBekannteFelder {
public:
    TBekannteFelder() {
        const bool an = KV7Fkt(eKV7FktAllg);
        auto nimm = [&](const TBekannt& b) {
            if (b.schalter == 0 || (b.schalter == 1 && !an) || (b.schalter == 2 && an)) map_.emplace(b.name, b.feld);
        };
        for (const TBekannt& b : kBekannt) nimm(b);
        if (oSetups) {
            const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
            for (Integer i = 1; i <= 10; ++i)
                if (std::string n = ZusatzName(z.L[i].Name); !n.empty()) map_.emplace(n.substr(0, 11), FeldNrL(i));
            for (Integer i = 1; i <= 10; ++i)
                if (std::string n = ZusatzName(z.M[i].Name); !n.empty()) map_.emplace(n.substr(0, 11), FeldNrM(i));
        }
        for (const TBekannt& b : kBekanntNach) nimm(b);
    }
    // The field of a column name (cut to 11), fnAnzahl for none.
    enumFeldNr Feld(const std::string& kurz) const {
        const auto it = map_.find(kurz);
        return it == map_.end() ? fnAnzahl : it->second;
    }

private:
    std::unordered_map<std::string, enumFeldNr> map_;
};

// The column key of a field name: upper case, every character outside "0"-"9", "A"-"Z" and "_"
// as "_" (the blank too), "1" as "1_".
std::string Schluessel(const std::string& gname) {
    std::string k = gname;
    for (char& c : k)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_')) c = '_';
    if (k == "1") k = "1_";
    return k;
}

struct TKandidat {
    std::string schluessel;
    char art = 0;
    bool bekannt = false;
};

// One record of the second pass as the reading thread hands it to the storing one.
struct TZeilenSatz {
    Integer satz = 0;                // its number in the file, from 1
    bool beschaedigt = false;
    bool etwas = false;              // a column got a value
    bool geschnitten = false;        // the line was longer than a line may be and is cut
    std::string zeile;               // the values joined and masked
    std::array<std::string, 52> slot;  // the values per column, 8-bit and unmasked
};

// The bounded queue between the thread that reads and maps the records (the producer) and the
// UI thread, which stores them (the consumer): the producer reads record n+1 while n is stored.
// Its entries are used again, so that their strings keep their room. A side that has to wait is
// woken only when a good part of the ring is ready for it, not for every single entry, so that
// the two threads do not take turns entry by entry.
class TSatzRing {
public:
    explicit TSatzRing(size_t n) : ring_(n) {}

    // Producer: the entry to fill next; null once the consumer has stopped.
    TZeilenSatz* Frei() {
        std::unique_lock<std::mutex> l(m_);
        if (!halt_ && belegt_ == ring_.size()) {
            produzentWartet_ = true;
            frei_.wait(l, [&] { return halt_ || belegt_ <= ring_.size() / 2; });
            produzentWartet_ = false;
        }
        return halt_ ? nullptr : &ring_[(fuss_ + belegt_) % ring_.size()];
    }
    // Producer: the entry from Frei is filled.
    void Gefuellt() {
        bool wecken;
        {
            std::lock_guard<std::mutex> l(m_);
            ++belegt_;
            wecken = konsumentWartet_ && belegt_ >= std::max<size_t>(1, ring_.size() / 8);
        }
        if (wecken) voll_.notify_one();
    }
    // Producer: no further entry; fehler is what ended the reading early (null for none).
    void Fertig(std::exception_ptr fehler) {
        {
            std::lock_guard<std::mutex> l(m_);
            fertig_ = true;
            fehler_ = std::move(fehler);
        }
        voll_.notify_one();
    }

    // Consumer: the next filled entry, in the order they were filled; null when the producer
    // is done and every entry was taken.
    TZeilenSatz* Naechster() {
        std::unique_lock<std::mutex> l(m_);
        if (!fertig_ && belegt_ == 0) {
            konsumentWartet_ = true;
            voll_.wait(l, [&] { return fertig_ || belegt_ >= std::max<size_t>(1, ring_.size() / 8); });
            konsumentWartet_ = false;
        }
        return belegt_ > 0 ? &ring_[fuss_] : nullptr;
    }
    // Consumer: the entry from Naechster is stored; its room goes back to the producer.
    void Genommen() {
        bool wecken;
        {
            std::lock_guard<std::mutex> l(m_);
            fuss_ = (fuss_ + 1) % ring_.size();
            --belegt_;
            wecken = produzentWartet_ && belegt_ <= ring_.size() / 2;
        }
        if (wecken) frei_.notify_one();
    }
    // Consumer: takes no more entries (the producer then ends at its next Frei).
    void Halt() {
        {
            std::lock_guard<std::mutex> l(m_);
            halt_ = true;
        }
        frei_.notify_one();
    }
    // Consumer, once the producer has ended: what ended it early.
    std::exception_ptr Fehler() {
        std::lock_guard<std::mutex> l(m_);
        return fehler_;
    }

private:
    std::vector<TZeilenSatz> ring_;
    std::mutex m_;
    std::condition_variable frei_, voll_;
    size_t fuss_ = 0, belegt_ = 0;
    bool fertig_ = false, halt_ = false;
    bool produzentWartet_ = false, konsumentWartet_ = false;
    std::exception_ptr fehler_;
};

// The producer's thread: stops the ring and joins the thread on every way out of the consumer's
// loop, so that the thread has ended before what it uses goes.
class TLeseFaden {
public:
    TLeseFaden(TSatzRing& ring, std::function<void()> lauf) : ring_(ring), t_(std::move(lauf)) {}
    ~TLeseFaden() { Warte(); }
    TLeseFaden(const TLeseFaden&) = delete;
    TLeseFaden& operator=(const TLeseFaden&) = delete;
    void Warte() {
        ring_.Halt();
        if (t_.joinable()) t_.join();
    }

private:
    TSatzRing& ring_;
    std::thread t_;
};

}  // namespace

bool TLogEinlesenFkt::Einlesen_Zuvuzev_ADIF() {
    if (!itext) return false;
    TDateiBytes bytes(itext->fname);
    if (!bytes.Offen()) return false;
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF in");
    TLZuvuzev ll = dbProjectFest->getLL_();
    ll.LBIndexe = 0;
    const bool schalter = KV7Fkt(eKV7FktAllg);
    const Integer step = hintergrund ? 100 : (schalter ? 1000 : 100);
    const TBekannteFelder bekannt;
    std::array<Byte, 52> breite{};
    kv::detail::TLeserFortschritt fortschritt(OnFortschritt);
    fortschritt.Start(10 * step, u"Öffne ADIF-Datei ...");

    // First pass: the fields of the file, in the order they first appear.
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF: Felder feststellen in");
    TADIFLeser leser(bytes);
    leser.Anfang();
    leser.MitWerten(false);
    std::vector<TKandidat> kandidaten;
    std::unordered_map<std::string, size_t> gesehen;
    TFelder felder;
    Integer saetze = 0;
    bool dxccBekannt = ll.DXCCNr > 0;
    // The decision for a name as written, once per name: a field's index or -1 (no column).
    std::unordered_map<std::string, int> entschieden;
    // The names decided at each place of the record before: records mostly repeat their order.
    std::vector<std::string> zuletzt;
    for (eSatz e; !kv::detail::LeseStopp() && (e = leser.Naechster(felder)) != eSatz::Dateiende;) {
        ++saetze;
        for (size_t j = 0; j < felder.size(); ++j) {
            const TFeld& f = felder[j];
            if (j < zuletzt.size() && zuletzt[j] == f.name) continue;
            if (j >= zuletzt.size()) zuletzt.resize(j + 1);
            zuletzt[j] = f.name;
            if (entschieden.count(f.name)) continue;
            entschieden.emplace(f.name, -1);
            const std::string gname = Gross(Getrimmt(f.name));
            if (gname.empty()) continue;
            const std::string kurz(Getrimmt(std::string_view(gname).substr(0, 11)));
            if (gname.rfind("ADIF_VER", 0) == 0 || gname == "PROGRAMID" || gname == "PROGRAMVERSION") continue;
            if (Ignoriert(gname, kurz) || kurz == "CHECK") continue;
            if (kurz == "DXCC_PREF" && dxccBekannt) continue;
            const std::string k = Schluessel(gname);
            if (gesehen.count(k)) continue;
            const std::string gtag = Gross(f.tag);
            char art = 0;
            if (gtag.find("TIME") != std::string::npos && gtag.find('4') != std::string::npos) art = 't';
            else if (gtag.find("TIME") != std::string::npos && gtag.find('6') != std::string::npos) art = 'T';
            const bool bek = bekannt.Feld(k.substr(0, 11)) != fnAnzahl;
            if (k.substr(0, 11) == "DXCC") dxccBekannt = true;
            gesehen.emplace(k, kandidaten.size());
            kandidaten.push_back({k, art, bek});
        }
        if (saetze % step == 0) fortschritt.Schritt((saetze / step) % 10 * step);
    }
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF: Felder feststellen out");

    // The columns: the definition's own first; with more names than room, the known fields first.
    std::unordered_map<std::string, Integer> spalteVon;
    std::unordered_map<std::string, Integer> spaltenName;  // descriptor names in use, upper case
    Integer belegt = 0;
    for (Integer i = 1; i <= 52 && !ll.DBBlock[i - 1].s.empty(); ++i) {
        spaltenName.emplace(Gross(ll.DBBlock[i - 1].s.view()), i);
        belegt = i;
    }
    std::vector<bool> genommen(kandidaten.size(), false);
    Integer frei = 52 - belegt;
    for (size_t i = 0; i < kandidaten.size(); ++i)
        if (spaltenName.count(kandidaten[i].schluessel.substr(0, 11))) genommen[i] = true;
    for (int runde = 0; runde < 2; ++runde)
        for (size_t i = 0; i < kandidaten.size(); ++i) {
            if (genommen[i] || frei <= 0) continue;
            if (runde == 0 && !kandidaten[i].bekannt) continue;
            genommen[i] = true;
            --frei;
        }
    for (size_t i = 0; i < kandidaten.size(); ++i) {
        const TKandidat& k = kandidaten[i];
        if (!genommen[i]) {
            Vermerke(0, Uebersetze(u"Feld ohne Spalte") + u": " + AnsiToString(k.schluessel));
            continue;
        }
        const std::string kurz = k.schluessel.substr(0, 11);
        if (auto it = spaltenName.find(kurz); it != spaltenName.end() && i < kandidaten.size()) {
            // The same cut name for a different field: that one gets a name of its own.
            bool eigener = true;
            for (const auto& [schl, sp] : spalteVon)
                if (sp == it->second && schl != k.schluessel) eigener = false;
            if (eigener) {
                spalteVon.emplace(k.schluessel, it->second);
                continue;
            }
        }
        if (belegt >= 52) {
            Vermerke(0, Uebersetze(u"Feld ohne Spalte") + u": " + AnsiToString(k.schluessel));
            continue;
        }
        std::string name = kurz;
        for (int n = 2; spaltenName.count(name); ++n) {
            const std::string zusatz = "_" + std::to_string(n);
            name = k.schluessel.substr(0, 11 - zusatz.size()) + zusatz;
        }
        const Integer c = ++belegt;
        spaltenName.emplace(name, c);
        spalteVon.emplace(k.schluessel, c);
        DBFeld& d = ll.DBBlock[c - 1];
        d.s = name;
        d.formattyp = k.art;
        if (name == "QSO_DATE" || name == "DATE") {
            d.formattyp = 'D';
            d.Format = std::string_view("yyyymmdd");
            ll.DatumNr = c;
        }
        if (k.art == 't' || k.art == 'T') {
            const char* fmt = k.art == 't' ? "hhmm" : "hhmmss";
            if (ll.UTCNr == 0 && name.find("TIME_ON") != std::string::npos) {
                d.Format = std::string_view(fmt);
                ll.UTCNr = c;
            } else if (ll.UTCEndNr == 0 && name.find("TIME_OFF") != std::string::npos) {
                d.Format = std::string_view(fmt);
                ll.UTCEndNr = static_cast<Byte>(c);
            }
        }
        if (const enumFeldNr f = bekannt.Feld(name); f != fnAnzahl && FeldNr(ll, f) == 0) SetzeFeldNr(ll, f, c);
        breite[c - 1] = static_cast<Byte>(std::min<size_t>(name.size(), 30));
    }

    // Between the passes.
    if (saetze > 0) fortschritt.Start(saetze, u"Einlesen Zuvuzev ...");
    ll.Trennz = ';';
    dbProjectFest->setLL(ll);
    Normalisiere_Feldnamen(ll, false);
    dbProjectFest->setLL(ll);
    // The lines carry the file's columns; those the normaliser adds hold no value of the file.
    const Integer spalten = belegt;
    std::vector<Integer> qrzSpalte;
    for (Integer i = 1; i <= spalten; ++i)
        if (Gross(ll.DBBlock[i - 1].s.view()) == "APP_QRZLOG_") qrzSpalte.push_back(i);

    // Second pass: one line per record.
    const bool anzeige = ProgrammFkt().SQLMonitorGetSetAnzeige(false);
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF: QSO-Tabelle aufbauen in");
    Integer gelesen = 0;
    {
        kv::detail::TZeilenTabelle tabelle(*dbProjectFest, true);
        if (!tabelle.Offen()) {
            ProgrammFkt().SQLMonitorGetSetAnzeige(anzeige);
            return false;
        }
        // The records are read and mapped on a thread of their own and stored here, on the UI
        // thread, which alone uses the table, the run's list and the progress.
        // Room for a few milliseconds of storing, so that on a busy machine a thread that waits
        // for its turn on a processor does not at once hold up the other.
        TSatzRing ring(1024);
        const bool mitBreite = !updateDatei;
        auto lesen = [&] {
            std::exception_ptr fehler;
            try {
                std::unordered_map<std::string, Integer> spalteVonName;  // by the name as written
                // The column of the name that stood at each place of the record before.
                std::vector<std::pair<std::string, Integer>> anStelle;
                std::string w;
                Integer nr = 0;
                leser.Anfang();
                leser.MitWerten(true);
                for (eSatz e; (e = leser.Naechster(felder)) != eSatz::Dateiende;) {
                    TZeilenSatz* z = ring.Frei();
                    if (!z) break;
                    z->satz = ++nr;
                    z->beschaedigt = e == eSatz::Beschaedigt;
                    z->etwas = false;
                    z->geschnitten = false;
                    if (z->beschaedigt) {
                        ring.Gefuellt();
                        continue;
                    }
                    auto& slot = z->slot;
                    for (auto& v : slot) v.clear();
                    for (size_t j = 0; j < felder.size(); ++j) {
                        const TFeld& f = felder[j];
                        if (j >= anStelle.size()) anStelle.resize(j + 1);
                        if (anStelle[j].first != f.name || anStelle[j].first.empty()) {
                            auto sp = spalteVonName.find(f.name);
                            if (sp == spalteVonName.end()) {
                                const std::string gname = Gross(Getrimmt(f.name));
                                const auto it = gname.empty() ? spalteVon.end() : spalteVon.find(Schluessel(gname));
                                sp = spalteVonName.emplace(f.name, it == spalteVon.end() ? 0 : it->second).first;
                            }
                            anStelle[j] = {f.name, sp->second};
                        }
                        const Integer c = anStelle[j].second;
                        if (c == 0) continue;
                        Wert8(f.wert, w);
                        if (std::find(qrzSpalte.begin(), qrzSpalte.end(), c) != qrzSpalte.end() &&
                            !(w.size() == 1 && !(w[0] >= '0' && w[0] <= '9')))
                            continue;
                        if (w.size() > 255) w.resize(255);
                        std::swap(slot[c - 1], w);
                        if (!slot[c - 1].empty()) z->etwas = true;
                    }
                    if (z->etwas) {
                        std::string& zeile = z->zeile;
                        zeile.clear();
                        for (Integer i = 1; i <= spalten; ++i) {
                            if (i > 1) zeile += ';';
                            LBWertMaskierenAn(zeile, slot[i - 1], ';');
                            if (mitBreite)
                                breite[i - 1] = static_cast<Byte>(std::max<size_t>(breite[i - 1], std::min<size_t>(slot[i - 1].size(), 30)));
                        }
                        if (zeile.size() > 8000) {
                            // A cut line holds other values than the slots: it is stored as it stands.
                            zeile.resize(8000);
                            z->geschnitten = true;
                        }
                    }
                    ring.Gefuellt();
                }
            } catch (...) {
                fehler = std::current_exception();
            }
            ring.Fertig(std::move(fehler));
        };
        {
            TLeseFaden faden(ring, lesen);
            // A stop request ends the pass here; the reading thread ends at its next entry.
            while (!kv::detail::LeseStopp()) {
                TZeilenSatz* z = ring.Naechster();
                if (!z) break;
                gelesen = z->satz;
                if (z->beschaedigt) {
                    Vermerke(gelesen, Uebersetze(u"Satz beschädigt"));
                } else if (!z->etwas) {
                    Vermerke(gelesen, Uebersetze(u"kein verwendbares Feld"));
                } else {
                    const bool gespeichert = z->geschnitten ? tabelle.Zeile(z->zeile)
                                                            : tabelle.ZeileWerte(z->zeile, z->slot.data(), static_cast<size_t>(spalten), ';');
                    if (!gespeichert) Vermerke(gelesen, Uebersetze(u"Satz beschädigt"));
                }
                ring.Genommen();
                if (gelesen % step < 10) fortschritt.Schritt(gelesen);
            }
            faden.Warte();
        }
        // A failure of the reading (the file, the memory) ends the run here as it would have had
        // the records been read on this thread.
        if (std::exception_ptr f = ring.Fehler()) std::rethrow_exception(f);
        if (!tabelle.Schliesse(u"Einlesen_Zuvuzev_ADIF")) {
            ProgrammFkt().SQLMonitorGetSetAnzeige(anzeige);
            return false;
        }
    }
    ProgrammFkt().SQLMonitorGetSetAnzeige(anzeige);
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF: QSO-Tabelle aufbauen out");

    // Completion.
    ll = dbProjectFest->getLL_();
    ll.ZuvuzevAnzahl = gelesen;
    for (Integer i = 1; i <= 52; ++i) ll.DBBlock[i - 1].anz = std::max(ll.DBBlock[i - 1].anz, breite[i - 1]);
    dbProjectFest->setLL(ll);
    if (!updateDatei) {
        Normalisiere_Feldnamen(ll, false);
        dbProjectFest->setLL(ll);
        if (!Feldzuordnung()) return false;
    }
    fortschritt.Ende();
    ProgrammFkt().SQLMonitor(u"TLogEinlesenFkt.Einlesen_Zuvuzev_ADIF out");
    return true;
}
