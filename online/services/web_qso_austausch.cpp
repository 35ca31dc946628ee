/*
 * Keeps one client object per web service and gives every other part of the registry access to it
 * through GetDB, which makes a client the first time it is asked for. Two roads use these clients
 * and the queue object behind ExternFkt: QSOSenden passes a stored QSO on according to the
 * project's automatic settings, and WebbrowFkt passes a loaded browser page to the client whose
 * page state the panel shows. The static functions translate between enum value, stored number and
 * short name. The own DXCC prefix is cached per own call, because QSOSenden asks for it while QSOs
 * are being saved.
 */
#include "online/services/web_qso_austausch.h"

#include "calls/web_lotw.h"
#include "calls/web_qrz.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "online/browser/qk_webbrow.h"
#include "online/services/bildertausch.h"
#include "online/services/club_log.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_client.h"
#include "online/services/extern_fkt.h"
#include "online/services/online_log.h"
#include "online/services/prefix_cty.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <array>

TWebQSOAustauschDBFkt* oWebQSOAustauschDBFkt = nullptr;
TWebQSOAustauschDBFkt& WebQSOAustauschDBFkt() { return Gestartet(oWebQSOAustauschDBFkt, "TWebQSOAustauschDBFkt"); }
// Answers null while the registry object does not exist, so callers have to test the result.
TdbWebbase* WebQSOAustauschOnlineLog() {
    return oWebQSOAustauschDBFkt ? oWebQSOAustauschDBFkt->GetDB(eExternWebDBOnlineLog) : nullptr;
}

namespace {

// The index is the enum value that Kuerzel2WebDB returns, so "Lotw" at index 1 becomes
// enumExternWebdb(1). Entries must not be reordered, and the comparison is case-sensitive.
constexpr std::array<const char16_t*, 9> kKuerzel = {u"Eqsl",   u"Lotw",   u"Onlinelog", u"ClubLog", u"QRZcom",
                                                     u"DCL",    u"webdb4", u"webdb5",    u"Btausch"};

// A QSO date of the logbook ("yyyy-mm-dd" or "dd.mm.yyyy") as "yyyy-mm-dd".
String DatumISO(const String& s) {
    const String t = Trim(s);
    // The length is tested first because t[2] and t[5] would otherwise be read past the end of a
    // short text. In the dotted form the year starts at position 6, the month at 3 and the day at
    // 0.
    if (t.size() >= 10 && t[2] == u'.' && t[5] == u'.') return t.substr(6, 4) + u"-" + t.substr(3, 2) + u"-" + t.substr(0, 2);
    // A text shorter than ten characters comes back whole, so an empty date stays empty and never
    // equals today's date in QSOSenden.
    return t.substr(0, 10);
}

bool EingabeAuto(enumWebdbauto a) { return a == eWebdbAutoEingabe || a == eWebdbAutoEingabeImport; }

}  // namespace

TdbwebDB4::TdbwebDB4() {
    ewebexterndb = eExternWebDB4;
    Kuerzel = Name = Link = u"webdb4";
}
TdbwebDB5::TdbwebDB5() {
    ewebexterndb = eExternWebDB5;
    Kuerzel = Name = Link = u"webdb5";
}

TWebQSOAustauschDBFkt::TWebQSOAustauschDBFkt() = default;

// Frees the clients in the order of this list; left to the compiler they would go in reverse order
// of declaration.
TWebQSOAustauschDBFkt::~TWebQSOAustauschDBFkt() {
    for (auto* p : {&dbwebqrzcom, &dbweblotw, &dbwebeqsl, &dbwebonlinelog, &dbwebclublog, &dbwebdcl, &dbwebdb4, &dbwebdb5,
                    &dbwebbildertausch, &dbwebprefixcty})
        p->reset();
}

TdbWebbase* TWebQSOAustauschDBFkt::GetDB(enumExternWebdb ewebdb) {
    // Fills the slot only when it is empty and hands out a bare pointer. The registry keeps the
    // ownership, so callers must not delete the client or keep it beyond the registry's life.
    auto hole = [](std::unique_ptr<TdbWebbase>& p, auto mache) {
        if (!p) p = mache();
        return p.get();
    };
    switch (ewebdb) {
    case eExternWebDBEQSL: return hole(dbwebeqsl, [] { return std::make_unique<TdbwebeQSL>(); });
    case eExternWebDBLotW:
        return hole(dbweblotw, [] {
            auto p = std::make_unique<TdbwebLotW>();
            p->ewebexterndb = eExternWebDBLotW;
            // The short name is filled in only when the constructor left it empty; the enum value
            // above is set in either case.
            if (p->Kuerzel.empty()) p->Kuerzel = u"Lotw";
            return std::unique_ptr<TdbWebbase>(std::move(p));
        });
    case eExternWebDBOnlineLog: return hole(dbwebonlinelog, [] { return std::make_unique<TdbwebOnlineLog>(); });
    case eExternWebDBClubLog: return hole(dbwebclublog, [] { return std::make_unique<TdbwebClubLog>(); });
    case eExternWebDBQRZ:
        return hole(dbwebqrzcom, [] {
            auto p = std::make_unique<TdbwebQRZcom>();
            p->ewebexterndb = eExternWebDBQRZ;
            if (p->Kuerzel.empty()) p->Kuerzel = u"QRZcom";
            return std::unique_ptr<TdbWebbase>(std::move(p));
        });
    case eExternWebDBDCL: return hole(dbwebdcl, [] { return std::make_unique<TdbwebDCL>(); });
    case eExternWebDB4: return hole(dbwebdb4, [] { return std::make_unique<TdbwebDB4>(); });
    case eExternWebDB5: return hole(dbwebdb5, [] { return std::make_unique<TdbwebDB5>(); });
    case eExternWebDBBildertausch:
        return hole(dbwebbildertausch, [] { return std::make_unique<TdbwebBildertausch>(); });
    case eExternWebDBPrefixCty: return hole(dbwebprefixcty, [] { return std::make_unique<TdbwebPrefixCty>(); });
    // A value without a client gives null, which GetKuerzel, GetName, GetLink and WebbrowFkt each
    // turn into a fallback or a skip.
    default: return nullptr;
    }
}

String TWebQSOAustauschDBFkt::GetKuerzel(enumExternWebdb e) {
    TdbWebbase* d = GetDB(e);
    return d ? d->Kuerzel : String(u"undefine");
}

// kurz 1 asks for the short name and 2 for the variants; when that text is empty, or for another
// kurz, the full name is the answer.
String TWebQSOAustauschDBFkt::GetName(enumExternWebdb e, Byte kurz) {
    TdbWebbase* d = GetDB(e);
    if (!d) return String();
    if (kurz == 1 && !d->NameKurz.empty()) return d->NameKurz;
    if (kurz == 2 && !d->NameVarianten.empty()) return d->NameVarianten;
    return d->Name;
}

String TWebQSOAustauschDBFkt::GetLink(enumExternWebdb e) {
    TdbWebbase* d = GetDB(e);
    return d ? d->Link : String();
}

// Stored numbers are the enum value plus one, which leaves 0 for "none": value 0 is stored as 1,
// value 8 as 9, and everything outside 0 to 8 as 0.
Integer TWebQSOAustauschDBFkt::WebDB2Nr(enumExternWebdb e) {
    const Integer o = Integer(e);
    return o >= 0 && o < 9 ? o + 1 : 0;
}

// The reverse of WebDB2Nr; the range is tested before the cast, so a stray stored number becomes
// eExternWebDBNone.
enumExternWebdb TWebQSOAustauschDBFkt::Nr2WebDB(Integer nr) {
    return nr >= 1 && nr <= 9 ? enumExternWebdb(nr - 1) : eExternWebDBNone;
}

enumExternWebdb TWebQSOAustauschDBFkt::Kuerzel2WebDB(const String& akuerzel) {
    for (size_t i = 0; i < kKuerzel.size(); ++i)
        if (akuerzel == kKuerzel[i]) return enumExternWebdb(i);
    return eExternWebDBNone;
}

String TWebQSOAustauschDBFkt::EigenerDXCC() {
    const String call = Setups().GetGlobCall(false, false, nullptr);
    if (call != eigenerCall_ || eigenerDXCC_.empty()) {
        eigenerCall_ = call;
        // The default is stored before the lookup, so an empty call, an unknown prefix or an
        // exception leaves "DL" in the cache until the own call changes.
        eigenerDXCC_ = u"DL";
        try {
            TdbPrefix pr(ePrefix);
            if (!call.empty() && pr.FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 0) == 0 && !Trim(pr.DXCC()).empty())
                eigenerDXCC_ = Trim(pr.DXCC());
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"WebQSOAFkt EigenerDXCC");
        }
    }
    return eigenerDXCC_;
}

void TWebQSOAustauschDBFkt::QSOSenden(TdbProject* dbProjectFest, TdbQSO& dbQSO, enumExternSenden mode) {
    WebSpur(u"TWebQSOAustauschDBFkt.QSOSenden in " + IntToStr(dbQSO.getAutore()) + u" " + dbQSO.LbGet(2), 1);
    // The pointer is tested before ExternFkt() is used; `anhalten` stops the sending to all
    // services at once.
    if (!oExternFkt || ExternFkt().anhalten) {
        WebSpur(u"TWebQSOAustauschDBFkt.QSOSenden out (anhalten)", 2);
        return;
    }
    try {
        if (oWebSS) WebSS().ssProt(u"WebQSOAFkt QSOSenden in");
        // From here on a QSO of a series counts as a single import, so it also passes the `add`
        // test below.
        if (mode == eExternSendenAddImportMehrere) mode = eExternSendenAddImportEinzeln;
        const ToSetupExtern& ex = *Setups().getExtern();
        if (ex.NutzeCloudOnlineLog && dbProjectFest) {
            // With automatic entry the QSO goes out in whatever mode it came. Without it, only a
            // QSO goes whose field 3 differs from the own DXCC prefix and whose date is today in
            // UTC.
            if (EingabeAuto(dbProjectFest->webdbauto(eExternWebDBOnlineLog)))
                ExternFkt().OnlineLog_QSOsenden(dbProjectFest, dbQSO, mode);
            else if (Trim(dbQSO.LbGet(3)) != EigenerDXCC() && DatumISO(dbQSO.LbGet(1)) == kv::detail::HeuteUTCText())
                ExternFkt().OnlineLog_QSOsenden(dbProjectFest, dbQSO, mode);
        }
        // eQSL and LoTW take additions only; any other mode ends with the online log.
        const bool add = mode == eExternSendenAddEingabe || mode == eExternSendenAddImportEinzeln;
        if (ex.Datenschutz_autoexport && dbProjectFest && add) {
            if (EingabeAuto(dbProjectFest->webdbauto(eExternWebDBEQSL))) ExternFkt().eQSL_QSOsenden(dbProjectFest, dbQSO, mode);
            // An unset std::function would throw when called, hence the second half of the test.
            if (EingabeAuto(dbProjectFest->webdbauto(eExternWebDBLotW)) && LotWExportEinQSO)
                LotWExportEinQSO(dbProjectFest, dbQSO);
        }
        if (oWebSS) WebSS().ssProt(u"WebQSOAFkt QSO senden out");
    } catch (const std::exception&) {
        // The first std::exception ends the whole hand-over, so services after the failing one are
        // skipped for this QSO, and the caller goes on.
        if (oWebSS) WebSS().ssProt(u"WebQSOAFktexception QSOsenden", true);
    }
    WebSpur(u"TWebQSOAustauschDBFkt.QSOSenden out", 2);
}

// ---- page dispatch ------------------------------------------------------------------------------

void TWebQSOAustauschDBFkt::WebbrowFkt(TqkWebbrow* qkbrow, const String& url, bool, TdbProject* dbProjectFest) {
    if (oWebSS) WebSS().ssProt(u"WebQSO WF in");
    if (qkbrow) {
        TWebDBBrowRec t;
        t.webbrow = qkbrow;
        // A pointer to the panel's own state, not a copy, so a client can move it on and the tests
        // further down see the new value.
        t.webbrowclick = &qkbrow->webbrowclick;
        auto weiter = [&](enumExternWebdb dienst, TWebDBBrowRec& r) {
            TdbWebbase* db = GetDB(dienst);
            if (!db) return;
            // The project is set before the page step runs, as the client is shared between calls
            // and may still hold another one.
            db->SetdbProjectFest(dbProjectFest);
            db->WebBrowFkt(r);
        };
        const enumWebbrowclick s1 = qkbrow->webbrowclick;
        if (s1 == WBC_EQSL_LOGIN || s1 == WBC_EQSL_TESTNICKNAME || s1 == WBC_EQSL_INBOX || s1 == WBC_EQSL_TIMER ||
            s1 == WBC_EQSL_LADECFM) {
            TWebDBBrowRec r = t;
            r.closeverlangt = oEQSLFkt ? &EQSLFkt().EQSLabbruchWebbrow : nullptr;
            r.akturl = url;
            r.eqslseite2 = false;
            weiter(eExternWebDBEQSL, r);
        }
        // Read anew, because the eQSL step may have changed the state; a panel that it moved to a
        // LoTW state is served in the same call.
        const enumWebbrowclick s2 = qkbrow->webbrowclick;
        if (s2 == WBC_LOTW_DLLOGIN || s2 == WBC_LOTW_DLSEITE || s2 == WBC_LOTW_UPLOGIN || s2 == WBC_LOTW_UPSEITE ||
            s2 == WBC_LOTW_LOGSEITE || s2 == WBC_LOTW_LOGLOGIN || s2 == WBC_LOTW_LOGLASTMONTH) {
            TWebDBBrowRec r = t;
            r.closeverlangt = oProgrammFkt ? ProgrammFkt().PCloseverlangt() : nullptr;
            weiter(eExternWebDBLotW, r);
        }
        const enumWebbrowclick s3 = qkbrow->webbrowclick;
        if (s3 == WBC_ONLINELOG_LOG || s3 == WBC_ONLINELOG_IMPORT) {
            TWebDBBrowRec r = t;
            r.closeverlangt = oProgrammFkt ? ProgrammFkt().PCloseverlangt() : nullptr;
            weiter(eExternWebDBOnlineLog, r);
        }
    }
    if (oWebSS) WebSS().ssProt(u"WebQSO WF out");
}
