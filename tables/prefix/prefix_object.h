// ToPrefix: the program-wide prefix object. Splits logged calls into the station's own call and
// the part that decides the country, holds the ADIF entity table, the station suffixes, the
// special-calls list, the entity lists and the country-name search, and the program-wide caches
// of the prefix finder (TdbPrefix).
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/prefix/prefix_record.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class TdbPrefix;

// A station suffix: the text and the statistics mark (0: QSOs not counted for a country).
struct TCallSuffix {
    String C;
    Byte D = 255;
    // The two spare bytes of the stored entry, carried as they were loaded.
    std::array<Byte, 2> dummy{};
};

// The service of a later layer the prefix object uses. It reads the settings itself (the general
// switch eKV7FktAllg, the data folder with "specialcalls.txt", quick close) and asks the suffix
// question through the message-box service.
struct TPrefixHooks {
    // reference data editors: the prefix choice window for a menu prefix (finder, call, name, QTH,
    // DXCC, date, show all). Unset: no choice is made (answer false).
    std::function<bool(TdbPrefix& db, const String& call, const String& name, const String& qth,
                       const String& dxcc, Integer datum, bool alleZeigen)>
        PrefixDXCCAuswahl;
};
TPrefixHooks& PrefixHooks();

// The ADIF entity table: entry n is the DXCC identifier of ADIF entity n, blank-padded to 5
// characters (344 to 7); unassigned numbers are blank.
extern const std::array<const char16_t*, 522> AdifDXCCTabelle;

class ToPrefix {
public:
    ToPrefix();
    ~ToPrefix();
    ToPrefix(const ToPrefix&) = delete;
    ToPrefix& operator=(const ToPrefix&) = delete;

    std::array<TCallSuffix, 18> CallSuffixe;  // index 1..18 = [0..17]
    std::array<String, 522> AdifNr;           // index 1..522 = [0..521]
    bool GlobPrefixMenue = true;
    TPrefix PrefixDL, PrefixDLDM, PrefixDMY2;
    bool nutzeDictDXCC = false;

    // --- ADIF entity numbers
    Integer DXCC2ADIFNr(const String& dxcc) const;
    String ADIFNr2DXCC(const String& nr) const;
    String ADIFNrInt2DXCC(Integer nr) const;

    // --- call split
    String CallAusCall(const String& call, bool abfrageDXCCSuffixErlaubt = false, const TPrefixQSO* dbQSO = nullptr);
    String PrefAusCall(const String& call, bool abfrageDXCCSuffixErlaubt = false, const TPrefixQSO* dbQSO = nullptr);
    bool CallhatPrefix(const String& call);
    Byte GetCallSuffixNoStat(const String& call);
    // PrefAusCall(call) and GetCallSuffixNoStat(call) from one split: answers the prefix part and
    // sets `suffixMark` to the statistics mark of the station suffix (255 without one).
    String PrefAusCallMitSuffix(const String& call, Byte& suffixMark);
    bool SpecialCall(const String& c1, const String& c2, Byte& Laenge, bool vorne) const;
    TCallSuffix getCallSuffix(int i) const;
    void setCallSuffix(int i, const TCallSuffix& s);
    void resetCallSuffix();
    void InitSpecialCalls();
    // The special-calls list as held (for tests and the settings dialog).
    TStringList& SpecialCalls();

    // --- WPX prefix and the older split
    String HolePrefixAusCall(const String& Call, bool wpxkonform) const;
    String GetCallA98(const String& c, bool Haupt) const;
    bool SiehtAusWiePrefix(const String& Y, const String& X) const;

    // --- input test (kinds eStrCall, eStrDXCC, eStrDXCC3, eStrDXCC4, eStrPrefix)
    Byte strTest(enumStrTest e, const String& sorig, String& sresult, bool mitSuche);

    // --- entity lists and country-name search (on the program's prefix tables)
    void getPrefixListe(TStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand, bool mitDelKennung,
                        bool mitadifnr);
    bool FindeInPrefixListe(const String& name, const TStringList& tsprefixe, bool mitDel, Integer& prefindex) const;
    String FindeSuchwortInCountrynamen(const String& suchwort, bool nurhauptdxcc);
    void FindeAlleDXCCAusSuchwort(const String& suchworte, String& dxccs, String& prefixe);
    bool HatStateCounty(const String& dxcc) const;
    // Marks the main entries "FK/C", "GM/SH" and "GM/SC" of the prefix list.
    void KorrekturPrefixDateiKV();

    // --- caches of the prefix finder (dropped when any prefix table changes)
    std::map<String, TPrefix>& DictDXCC();
    TStringList& TSCacheAdifCountry();
    // Drops every cache built from the prefix tables.
    void LeereCaches();

private:
    String CallZerlegen(const String& call, bool modusPrefix, Byte& suffixMark, bool frageErlaubt, const TPrefixQSO* dbQSO);
    bool IstCallSuffix(const String& s, Byte& mark) const;
    void OrdneCallUndPrefix(String& L, String& R) const;
    Byte BewerteTeile(const String& A, const String& B, const String& voll, bool frageErlaubt, const TPrefixQSO* dbQSO);
    bool FrageSuffixAlsOrtskenner(const String& B, const String& voll, bool frageErlaubt, const TPrefixQSO* dbQSO);
    void SpeichereSpecialCalls();
    bool IstAdifEintrag(const String& s) const;
    void PruefeStand();

    std::unique_ptr<TStringList> TSSpecialCalls;
    std::unique_ptr<TStringList> PrefixListeMitDel, PrefixListeOhneDel, TSDXCCCountry;
    std::unique_ptr<TStringList> tsCacheAdifCountry_;
    std::unique_ptr<std::map<String, TPrefix>> dictDXCC_;
    UInt64 cacheStand_ = 0;
    std::mutex specialMutex_;  // the special-calls list while it is made and added to (see Prefix())
};

// The one prefix object of the program, created and freed by the module tables.prefix. It is used
// on the UI thread only: its lock covers the special-calls list's creation and the entries the
// suffix question adds, not the list's reset, the suffixes, the caches or the file; a worker
// thread hands its look-up to the UI thread (as the call-book thread does).
ToPrefix& Prefix();
extern ToPrefix* oPrefix;

// Hands the call, DXCC and prefix tests and the call split to the string service (foundation
// ReferenzHooks: PrefixStrTest, CallAusCall, PrefAusCall); the other hooks stay.
void RegistrierePrefixTabellen();
