/*
 * Prepares a log export: it works out the defaults for a kind and destination, lets the user
 * change them in a window unless the run is silent, and hands the result to the caller. The
 * settings travel in one record, which is filled from the logbook, adjusted by the kind's rules,
 * edited in the window and finally copied into the caller's values. The export columns live in the
 * logbook itself, so kinds with fixed columns overwrite them for the run; the user's own columns
 * are kept aside in the controller and put back at the end. The same record can be written to a
 * settings file and read back.
 */
#include "exchange/export/log_export_ctrl.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "exchange/export/feldauswahl.h"
#include "exchange/export/log_export_fkt.h"
#include "exchange/export/log_export_form.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/columns/caption_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// Presents a logbook as the project the setups ask for when they work out the call sign. It does
// not own the logbook; without one it answers with empty text and 0.
class TLogbuchSicht final : public ISetupProjekt {
public:
    explicit TLogbuchSicht(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    Byte aktlbmode() const override { return p_ ? static_cast<Byte>(p_->aktlbmode()) : 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override { return String(); }

private:
    TdbProject* p_;
};

String D(Integer d) { return Dates().DateToDateString(d, u"yyyy-mm-dd"); }

// The kind a destination fixes; false for the destinations that fix none.
bool WohinArt(enumExtern wohin, enumExportArt& k) {
    // The web and the API destination of a service share one kind. For a destination that fixes
    // none, k is left untouched, so the caller's default stands.
    switch (wohin) {
    case eExternLotw: k = eExportartADIFLotW; return true;
    case eExternEQSLWeb:
    case eExternEQSLApi: k = eExportartADIFeQSL; return true;
    case eExternOnlineLogWeb:
    case eExternOnlineLogApi: k = eExportartCSVOnlineLog; return true;
    case eExternXPressADIF: k = eExportartADIFContest; return true;
    case eExternXPressCabrillo: k = eExportartCabrillo; return true;
    case eExternXPressEDI: k = eExportartEDI; return true;
    case eExternXPressSTF: k = eExportartSTF; return true;
    case eExternSotaCSV: k = eExportartCSVSota; return true;
    case eExternSotaCSV2: k = eExportartCSVSota2; return true;
    case eExternSotaCSV3: k = eExportartCSVSota3; return true;
    case eExternClubLogWeb:
    case eExternClubLogApi: k = eExportartADIFClubLog; return true;
    case eExternQRZWeb:
    case eExternQRZApi: k = eExportartADIFQRZ; return true;
    case eExternDARCQSL: k = eExportartDARCQSL; return true;
    case eExternWebDB3Web:
    case eExternWebDB3Api: k = eExportartADIFWebDB3; return true;
    case eExternWebDB4Web:
    case eExternWebDB4Api: k = eExportartADIFWebDB4; return true;
    case eExternWebDB5Web:
    case eExternWebDB5Api: k = eExportartADIFWebDB5; return true;
    default: return false;
    }
}

// The kinds whose columns the user chooses. All others get a fixed list from eArtChange, which
// Execute takes out of the logbook again.
bool IstSpaltenArt(enumExportArt k) { return k == eExportartADIF || k == eExportartCSV || k == eExportartTXT; }

// Switches eight controls for the QSL marks and the settings file together. The defaults first
// show them all; the rules of a kind then hide them.
void AchtOptionen(TLogExportEingRec& R, bool v) {
    R.btnholenkv4_visible = R.btnspeichernkv4_visible = R.lQSLrzuY_visible = R.lQSLszuY_visible =
        R.lQSLszuX_visible = R.lEinstellungen_visible = R.eqsls_visible = R.eqslr_visible = v;
}

// The settings file: a reader that takes an item only while bytes are left.
struct TLeser {
    // Only a reference: the bytes must outlive the reader.
    const std::string& b;
    size_t p = 0;
    bool Da(size_t n) const { return p + n <= b.size(); }
    bool Byte1(Byte& v) {
        if (!Da(1)) return false;
        v = Byte(b[p++]);
        return true;
    }
    // Puts four bytes together with the lowest first: 10, 27, 00, 00 in hex give 10000. With fewer
    // than four left, v and the position stay as they are.
    bool Int(Integer& v) {
        if (!Da(4)) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(Byte(b[p + size_t(i)])) << (8 * i);
        p += 4;
        v = Integer(int32_t(u));
        return true;
    }
    void Flag(bool& v) {
        Byte x;
        // Only the byte 1 means true, any other value false; with no byte left the flag keeps its
        // default.
        if (Byte1(x)) v = x == 1;
    }
    // Reads a length byte and then that many bytes in the 8-bit code page. A stored length of 0
    // leaves v as it was.
    void Text(String& v) {
        Byte n;
        if (!Byte1(n)) return;
        if (!Da(n)) {
            // The length promises more than is left, so the rest is given up. Otherwise later
            // items would be read out of the middle of this text.
            p = b.size();
            return;
        }
        const std::string s = b.substr(p, n);
        p += n;
        if (n > 0) v = AnsiToString(AnsiString(s));
    }
};

void SchreibeText(std::string& b, const String& s) {
    std::string a = StringToAnsi(s);
    // The length has to fit in one byte, so a longer text is cut to 255 bytes after conversion,
    // not to 255 characters before it.
    if (a.size() > 255) a.resize(255);
    b += char(Byte(a.size()));
    b += a;
}

}  // namespace

String ExportEigenerCall(TdbProject* p, bool lang) {
    const TLogbuchSicht sicht(p);
    return Setups().GetGlobCall(lang, false, &sicht);
}

bool WohinWebDienst(enumExtern wohin, enumExternWebdb& dienst) {
    // The service is set in either case; without one it is eExternWebDBNone and the result is
    // false.
    dienst = WohinDienstNichtExport(wohin);
    return dienst != eExternWebDBNone;
}

// The index of a service in the arrays of the further settings that hold its until date and its
// two QSL switches. 0 means the service has no entry, so callers test for at least 1 before they
// index.
Integer WebDB2Nr(enumExternWebdb dienst) {
    switch (dienst) {
    case eExternWebDBEQSL: return 1;
    case eExternWebDBLotW: return 2;
    case eExternWebDBOnlineLog: return 3;
    case eExternWebDBClubLog: return 4;
    case eExternWebDBQRZ: return 5;
    case eExternWebDBDCL: return 6;
    case eExternWebDB4: return 7;
    case eExternWebDB5: return 8;
    case eExternWebDBBildertausch: return 9;
    default: return 0;
    }
}

TLogExportEingCtrl::TLogExportEingCtrl(TdbProject* dbProject) : dbProjectFest(dbProject) {}
TLogExportEingCtrl::~TLogExportEingCtrl() = default;

void TLogExportEingCtrl::InitMitDaten(TdbProject* dbProject) { dbProjectFest = dbProject; }

TdbProject* TLogExportEingCtrl::Projekt() { return dbProjectFest ? dbProjectFest : Projecte().getAktProject(); }

String TLogExportEingCtrl::EigenerCall(bool trimmen) {
    const TLogbuchSicht sicht(Projekt());
    // The call sign is made fit for a file name, since it goes into the default names. Trimming is
    // left to the caller: the LotW name takes the text as it comes.
    String c = Strings().Konvert2Filename(Setups().GetGlobCall(true, true, &sicht));
    return trimmen ? Trim(c) : c;
}

// Writes the columns straight into the logbook's record and then reports the change with its
// reason. Without a logbook or record nothing happens.
void TLogExportEingCtrl::SetzeSpalten(const std::array<Byte, 52>& a, const std::array<Byte, 20>& b, const String& grund) {
    TdbProject* p = Projekt();
    TLZuvuzev* ll = p ? p->getLLP() : nullptr;
    if (!ll) return;
    std::memcpy(ll->ExportSpaltenIndexe, a.data(), a.size());
    std::memcpy(ll->ExportSpaltenIndexe2, b.data(), b.size());
    p->Change(eDBChangeStd, grund);
}

// Tells whether field 29 or field 38 is among the 72 columns the logbook holds at the moment. It
// has to run again after every change of the columns, as the callers here do at their end.
void TLogExportEingCtrl::KommentarFelder(bool& comment_da, bool& spec_da) {
    comment_da = spec_da = false;
    TdbProject* p = Projekt();
    TLZuvuzev* ll = p ? p->getLLP() : nullptr;
    if (!ll) return;
    for (Byte g : ll->ExportSpaltenIndexe) {
        comment_da = comment_da || g == 29;
        spec_da = spec_da || g == 38;
    }
    for (Byte g : ll->ExportSpaltenIndexe2) {
        comment_da = comment_da || g == 29;
        spec_da = spec_da || g == 38;
    }
}

// Returns a file name that suits the kind. A name that already fits is kept, so what the user
// typed survives a change of kind. For LotW, "c:\log.adi" stays, while "c:\log.csv" and
// "c:\EQSL-x.adi" are replaced by "LOTW-" plus call sign and ".ADI" in the export folder.
String TLogExportEingCtrl::GetDateiEndung(const String& s, Integer eartitemindex) {
    const enumExportArt k = ArtIndex2ExportArt(eartitemindex);
    const String C = EigenerCall(true);
    const String ordner = Setups().getDirs()->DirExport;
    String E, P;
    switch (k) {
    case eExportartADIF:
    case eExportartCSV:
    case eExportartTXT: {
        const String e = k == eExportartADIF ? u".adi" : k == eExportartCSV ? u".csv" : u".txt";
        // The three column kinds have no name of their own: only the extension is exchanged,
        // folder and name stay.
        if (LowerCase(s).find(e) == String::npos) return FileBase().changeextension(s, e);
        return s;
    }
    case eExportartADIFeQSL: E = u"ADI"; P = u"EQSL"; break;
    case eExportartADIFLotW: E = u"ADI"; P = u"LOTW"; break;
    case eExportartADIFQSLnet: E = u"ADI"; P = u"QSLNET"; break;
    case eExportartCSVOnlineLog: E = u"CSV"; P = u"ONLINELOG"; break;
    case eExportartCabrillo: E = u"CBR"; break;
    case eExportartEDI: E = u"EDI"; break;
    case eExportartSTF: E = u"STF"; break;
    case eExportartADIFContest:
    case eExportartDARCQSL: E = u"ADI"; break;
    case eExportartCSVSota:
    case eExportartCSVSota2:
    case eExportartCSVSota3: E = u"CSV"; P = u"SOTA"; break;
    // This prefix comes from a hook, which must be set by now; the module's start sees to that.
    case eExportartADIFClubLog: E = u"ADI"; P = LogExportHooks().WebDBKuerzel(eExternWebDBClubLog); break;
    case eExportartADIFQRZ: E = u"ADI"; P = LogExportHooks().WebDBKuerzel(eExternWebDBQRZ); break;
    case eExportartADIFWebDB3: E = u"ADI"; P = LogExportHooks().WebDBKuerzel(eExternWebDBDCL); break;
    case eExportartADIFWebDB4: E = u"ADI"; P = LogExportHooks().WebDBKuerzel(eExternWebDB4); break;
    case eExportartADIFWebDB5: E = u"ADI"; P = LogExportHooks().WebDBKuerzel(eExternWebDB5); break;
    }
    const String neu = ordner + (P.empty() ? String() : P + u"-") + C + u"." + E;
    const String gross = UpperCase(s);
    // The extension is compared in capitals, so ".adi" counts as ".ADI".
    if (gross.find(u"." + E) == String::npos) return neu;
    // Kinds without a prefix are content with the right extension.
    if (P.empty()) return s;
    if (gross.find(UpperCase(P) + u"-") != String::npos || s.find(P + u"-") != String::npos) return s;
    // The prefixes of all services. The extension alone does not tell the ADIF services apart, so
    // a name that carries another service's prefix is replaced, while a free name is kept.
    std::vector<String> andere = {u"LOTW-", u"EQSL-", u"ONLINELOG-", u"SOTA-", u"QSLNET-"};
    for (enumExternWebdb d : {eExternWebDBClubLog, eExternWebDBQRZ, eExternWebDBDCL, eExternWebDB4, eExternWebDB5})
        andere.push_back(LogExportHooks().WebDBKuerzel(d) + u"-");
    for (const String& a : andere)
        if (gross.find(UpperCase(a)) != String::npos || s.find(a) != String::npos) return neu;
    return s;
}

// Fills the record in four steps, each building on the one before: everything visible, the values
// from the logbook, the dates, then the rules of the kind. It reads the members exportwas,
// exportwohin and exportmitselect, so Execute sets those first, and it needs a logbook. It can run
// twice on the same record, because the first step shows again what an earlier kind has hidden.
void TLogExportEingCtrl::VorbesetzungLautExportArt(enumExportArt e, TLogExportEingRec& R) {
    Prot(u"TLogExportEingCtrl.VorbesetzungLautExportArt in " + IntToStr(Integer(e)));
    TdbProject* p = Projekt();
    R.checkqslsent_visible = R.cqslsent_visible = R.btnaendernkv4_visible = true;
    AchtOptionen(R, true);
    R.checkfsk_visible = R.checkft4varasubmode_visible = R.dvon_visible = R.dbis_visible = R.checkendzeit_visible =
        R.checkstationcallsign_visible = R.eExportDatei_enabled = R.eArt_enabled = R.btnFeldAuswahl_enabled =
            R.btnaendernkv4_enabled = true;
    R.lletztdatum_visible = R.btnStartkv4_enabled = false;
    R.ldatum_s = Uebersetze(u"Datum");
    // This compares by order: eExportWasVorauswahl and every value after it hide the QSL mark.
    if (exportwas >= eExportWasVorauswahl) R.checkqslsent_visible = R.cqslsent_visible = false;
    // From the logbook.
    R.ExportQSLr_s = p->exportqslsr();
    R.ExportQSLszuY_s = p->exportqslsszuY();
    R.ExportQSLszuN_s = p->exportqslsszuN();
    R.checkqslcomment_checked = p->exportqslcomment();
    R.checkqslcomment2_checked = p->exportqslcomment2();
    R.checkqslcomment3_checked = p->exportqslcomment3();
    R.checkqslcomment4_checked = p->exportqslcomment4();
    R.checkfsk_checked = p->exportfskrtty();
    R.checkft4varasubmode_checked = p->exportft4varasubmode();
    R.checkendzeit_checked = p->exportendzeit();
    R.checkstationcallsign_checked = p->exportstationcallsign();
    R.estationcallsignzusatz_s = p->exportstationcallsignzusatz();
    R.rexportnach_b = p->exportnach();
    R.eexportnach_s = p->exportnachadresse();
    R.Exportdatei = p->exportdatei();
    R.checkqslsent_checked = p->exportqsls_std();
    ToSetupWeitere& weitere = *Setups().getWeitere();
    R.checkoptionenimmer_b = weitere.exportoptionenimmer;
    // Without a stored name one is built in the export folder from a translated word, the call
    // sign and today's date, such as zuvuzev_CALL_20240131.adi.
    if (R.Exportdatei.empty())
        R.Exportdatei = Setups().getDirs()->DirExport + Uebersetze(u"zuvuzev") + u"_" + EigenerCall(true) + u"_" +
                        Dates().TodayString(u"yyyymmdd") + u".adi";
    // Leaving out QSOs by their mark is ticked only when there are marks to go by.
    R.checkqslnicht_checked = p->bexportqslnicht() && !p->sexportqslnicht().empty();
    if (!p->sexportqslnicht().empty()) R.seqslnicht_s = p->sexportqslnicht();
    R.btnStartkv4_enabled = !R.Exportdatei.empty();
    R.lletztdatum_s = Uebersetze(u"Datumsbereich des letzten Exports") + u": ";

    // Dates.
    enumExternWebdb dienst = eExternWebDBNone;
    // The service follows from the destination, not from the kind in e: an ADIF export without a
    // destination uses the logbook's own dates.
    const bool web = WohinWebDienst(exportwohin, dienst);
    const Integer nr = WebDB2Nr(dienst);
    // Dates are proposed only when the export takes its QSOs by date. Marked QSOs and the two QSO
    // lists bring their own selection.
    if (!(exportmitselect || exportwas == eExportWasQSO || exportwas == eExportWasQSO2)) {
        Integer von = 0, ende = 0, bis = 0;
        if (web) {
            // For a service, the start is the day stored by the last confirmed run, and the end
            // may come from the settings. Other exports take both ends of the last range from the
            // logbook.
            von = p->webdbletztdatum(dienst);
            if (nr >= 1) bis = weitere.ExportBisDatum[size_t(nr)];
        } else {
            von = p->exportletztvon();
            ende = p->exportletztbis();
        }
        if (von > 0) {
            R.lletztdatum_s += Uebersetze(u"bis") + u" " + D(von);
            // The range starts on the stored day itself, not the day after, so QSOs added later
            // that day are still covered.
            R.dvon_s = D(von);
            R.exportvon = von;
        }
        // A fixed start date from the settings replaces the service's own. If it is 0, the from
        // field is emptied and the hint line is hidden, unless an until date below shows it again.
        if (web && weitere.ExportVonDatumAktiv) {
            von = weitere.ExportVonDatum;
            R.dvon_s = von > 0 ? D(von) : String();
            R.exportvon = von;
        }
        R.lletztdatum_visible = von > 0;
        // The range ends today in UTC; a stored until date of the service replaces this below.
        R.dbis_s = Dates().TodayStringUTC(u"yyyy-mm-dd");
        R.exportbis = Dates().TodayUTC();
        if (ende > 0) {
            R.lletztdatum_s += u"-" + D(ende);
            R.lletztdatum_visible = true;
        }
        if (bis > 0) {
            R.dbis_s = D(bis);
            R.exportbis = bis;
            R.lletztdatum_s += u"-" + D(bis);
            R.lletztdatum_visible = true;
        }
    }
    Prot(u"TLogExportEingCtrl.VorbesetzungLautExportArt 1 " + IntToStr(Integer(e)) + u"/" +
         IntToStr(R.eart_itemindex_));

    // Kind rules.
    const String N = Strings().Konvert2Filename(p->Name());
    const String ordner = Setups().getDirs()->DirExport;
    // Rules shared by the online services: the general QSL options disappear, and the service's
    // own marks and switches replace those just taken from the logbook. That is why it has to run
    // after the logbook step.
    auto W = [&](enumExternWebdb d) {
        AchtOptionen(R, false);
        R.checkft4varasubmode_visible = false;
        const Integer n = WebDB2Nr(d);
        if (n >= 1) {
            R.checkqslsent_checked = weitere.ExportmitQSL[size_t(n)];
            R.checkqslnicht_checked = weitere.ExportmitQSLnicht[size_t(n)];
        }
        R.seqslnicht_s = p->webdbexportnicht_(d);
        R.cqslsent_text = Char(p->webdbexportsent(d));
    };
    // Rules shared by Cabrillo, EDI and STF: of the options only the file name remains. Ticks are
    // removed along with the controls, so that no hidden option still takes effect.
    auto Cc = [&] {
        R.eExportDatei_enabled = R.btnaendernkv4_visible = R.btnaendernkv4_enabled = true;
        R.btnFeldAuswahl_enabled = false;
        AchtOptionen(R, false);
        R.checkqslnicht_checked = R.checkendzeit_visible = R.checkqslsent_checked = false;
        R.checkqslsent_visible = R.cqslsent_visible = R.checkfsk_visible = R.checkft4varasubmode_visible =
            R.checkstationcallsign_visible = false;
    };
    switch (e) {
    case eExportartADIFeQSL:
        R.Exportdatei = ordner + u"eqsl_" + N + u".adi";
        W(eExternWebDBEQSL);
        // Without stored marks for the service, QSOs marked E are proposed for leaving out; LotW
        // below does the same with L.
        if (R.seqslnicht_s.empty()) R.seqslnicht_s = u"E";
        break;
    case eExportartADIFLotW:
        // Call sign and logbook name both go into this name, so logbooks with different names do
        // not share a file.
        R.Exportdatei = ordner + u"lotw_" + EigenerCall(false) + u"_LB_" + N + u".adi";
        W(eExternWebDBLotW);
        if (R.seqslnicht_s.empty()) R.seqslnicht_s = u"L";
        break;
    case eExportartCSVOnlineLog:
        R.Exportdatei = ordner + u"onlinelog_" + N + u".csv";
        W(eExternWebDBOnlineLog);
        R.btnFeldAuswahl_enabled = R.checkqslsent_visible = R.cqslsent_visible = R.checkfsk_visible =
            R.checkstationcallsign_visible = false;
        break;
    case eExportartCabrillo:
        R.Exportdatei = ordner + N + u".cbr";
        Cc();
        break;
    case eExportartEDI:
        R.Exportdatei = ordner + N + u".edi";
        Cc();
        break;
    case eExportartSTF:
        R.Exportdatei = ordner + N + u".stf";
        Cc();
        break;
    case eExportartADIFContest:
        R.Exportdatei = ordner + N + u".adi";
        // Unlike the three contest formats above, this ADIF kind keeps end time, station call sign
        // and the submode option visible. Execute also uses these rules for the SOTA destinations.
        R.eExportDatei_enabled = R.btnaendernkv4_visible = R.btnaendernkv4_enabled = true;
        AchtOptionen(R, false);
        R.checkqslnicht_checked = R.checkqslsent_checked = R.checkqslsent_visible = R.cqslsent_visible =
            R.checkfsk_visible = false;
        break;
    case eExportartCSVSota:
    case eExportartCSVSota2:
    case eExportartCSVSota3:
        R.Exportdatei = ordner + u"sota_" + N + u".csv";
        R.checkendzeit_visible = false;
        AchtOptionen(R, false);
        R.checkqslnicht_checked = false;
        R.seqslnicht_s.clear();
        R.cqslsent_text = 0;
        R.checkqslsent_checked = R.checkqslsent_visible = R.cqslsent_visible = R.checkfsk_visible =
            R.checkft4varasubmode_visible = R.checkstationcallsign_visible = false;
        break;
    case eExportartDARCQSL:
        R.Exportdatei = ordner + N + u".adi";
        R.checkendzeit_visible = false;
        // Not the shared switch for all eight: the two controls for received QSLs stay visible
        // here.
        R.btnholenkv4_visible = R.btnspeichernkv4_visible = R.lQSLszuY_visible = R.lQSLszuX_visible =
            R.lEinstellungen_visible = R.eqsls_visible = false;
        R.checkqslnicht_checked = false;
        R.seqslnicht_s.clear();
        R.cqslsent_text = 0;
        R.checkfsk_visible = R.checkft4varasubmode_visible = R.checkft4varasubmode_checked = false;
        break;
    case eExportartADIFClubLog:
    case eExportartADIFQRZ:
    case eExportartADIFWebDB3:
    case eExportartADIFWebDB4:
    case eExportartADIFWebDB5: {
        enumExternWebdb d = eExternWebDBNone;
        // Translates the kind into its service, whose short name then starts the file name and
        // whose marks are loaded.
        ExportArt2WebDB(e, d);
        R.Exportdatei = ordner + LogExportHooks().WebDBKuerzel(d) + u"_" + N + u".adi";
        W(d);
        break;
    }
    // ADIF, CSV, text and the QSLnet kind keep the general defaults from above.
    default: break;
    }
    Prot(u"TLogExportEingCtrl.VorbesetzungLautExportArt out " + IntToStr(Integer(e)) + u"/" +
         IntToStr(R.eart_itemindex_));
}

// Brings columns, file name and comment flags in line with the selected kind. The user's columns
// must already be kept aside, because fixed kinds overwrite them in the logbook.
void TLogExportEingCtrl::eArtChange(TLogExportEingRec& R, bool& comment_da, bool& spec_da, String& exportdatei) {
    const enumExportArt K = ArtIndex2ExportArt(R.eart_itemindex_);
    if (IstSpaltenArt(K)) {
        // Back to the user's own columns, which a fixed kind may have replaced in the meantime.
        SetzeSpalten(tempExportSpaltenIndexe, tempExportSpaltenIndexe2, u"TLogExportEingCtrl.eArtChange2");
    } else {
        // The numbers are QSO field numbers, in the order of the columns.
        std::vector<Integer> v;
        switch (K) {
        case eExportartADIFQSLnet: v = {2, 1, 17, 16}; break;
        case eExportartCSVOnlineLog: v = {2, 1, 17, 16, 28, 18, 6, 7, 12, 19, 20, 12, 13, 30, 31, 42}; break;
        case eExportartCabrillo: v = {17, 16, 1, 28, 30, 2, 31}; break;
        case eExportartEDI: v = {1, 28, 2, 16, 30, 31, 7, 6, 68}; break;
        case eExportartSTF: v = {1, 28, 17, 16, 2, 30, 31}; break;
        case eExportartADIFContest: v = {1, 28, 2, 16, 30, 31, 7, 6, 68, 17}; break;
        // A 0 is an empty column and holds its place: columns 6 to 9 stay empty and field 17
        // becomes the tenth.
        case eExportartCSVSota: v = {2, 1, 28, 16, 61, 0, 0, 0, 0, 17}; break;
        case eExportartCSVSota2: v = {61, 1, 28, 17, 16, 2, 29}; break;
        case eExportartCSVSota3: v = {61, 1, 28, 17, 16, 2, 62, 29}; break;
        case eExportartDARCQSL: v = {1, 28, 2, 16, 30, 31, 18, 17, 42, 32, 33, 29, 36, 12}; break;
        default: {
            // The ADIF kinds of the online services share a base list with additions. LotW without
            // comments ends up as 2, 1, 44, 17, 16, 18, 35, 41; QRZ without comments as 2, 1, 44,
            // 17, 16, 30, 6, 18, 31, 35, 41, 12, 32.
            TdbProject* p = Projekt();
            const bool lotw = K == eExportartADIFLotW, eqsl = K == eExportartADIFeQSL;
            v = {2, 1, 44, 17, 16};
            if (!lotw) {
                v.push_back(30);
                if (eqsl) {
                    if (p->SWLMode()) {
                        v.push_back(45);
                        v.push_back(48);
                    }
                    // This field is found by its exchange name among numbers 1 to 100, and the
                    // first match is taken. A logbook without it simply gets no such column.
                    for (Integer g = 1; g <= 100; ++g)
                        if (UpperCase(Trim(p->GlobCNr2Feldname(g, false, kFnAustausch, false, false))) == u"SAT_MODE") {
                            v.push_back(g);
                            break;
                        }
                } else {
                    v.push_back(6);
                }
            }
            v.push_back(18);
            if (!lotw) v.push_back(31);
            v.push_back(35);
            v.push_back(41);
            if (!lotw) v.push_back(12);
            if (K == eExportartADIFWebDB3) v.push_back(13);
            if (K == eExportartADIFQRZ) v.push_back(32);
            if (K == eExportartADIFWebDB3 && Setups().getWeitere()->Export_DCLQTH) v.push_back(20);
            // One ticked comment option is enough for the comment column; eQSL gets it in any
            // case.
            if (R.checkqslcomment_checked || R.checkqslcomment2_checked || R.checkqslcomment3_checked ||
                R.checkqslcomment4_checked || eqsl)
                v.push_back(29);
            break;
        }
        }
        // The array starts as zeros, so all places after the list are empty columns; the second
        // group of 20 is emptied as well.
        std::array<Byte, 52> a{};
        for (size_t i = 0; i < v.size() && i < a.size(); ++i) a[i] = Byte(v[i]);
        SetzeSpalten(a, {}, u"TLogExportEingCtrl.eArtChange1");
        // A fixed kind starts from the name in the record; a column kind starts from the name the
        // caller passed in. Either way the name is then fitted to the kind.
        exportdatei = R.Exportdatei;
    }
    exportdatei = GetDateiEndung(exportdatei, R.eart_itemindex_);
    KommentarFelder(comment_da, spec_da);
}

void TLogExportEingCtrl::Feldauswahl(bool& comment_da, bool& spec_da) {
    try {
        TLogExportFeldauswahlCtrl c(Application, Projekt());
        // The result is not needed: after OK the choice is already in the logbook, and the copy
        // below reads it from there in either case.
        c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogExportEingCtrl.Feldauswahl");
    }
    // What the user chose is the run's own column list from now on.
    if (TLZuvuzev* ll = Projekt()->getLLP()) {
        std::memcpy(tempExportSpaltenIndexe.data(), ll->ExportSpaltenIndexe, 52);
        std::memcpy(tempExportSpaltenIndexe2.data(), ll->ExportSpaltenIndexe2, 20);
    }
    KommentarFelder(comment_da, spec_da);
}

// Writes the settings as a plain run of bytes without names or markers: 72 column bytes, two
// dates, then texts and flags. LeseAuswahlBytes reads by position, so both must change together. A
// new item belongs at the end, where a shorter file just leaves it at its default.
std::string TLogExportEingCtrl::AuswahlBytes(const TLogExportEingRec& R) {
    std::string b;
    TLZuvuzev* ll = Projekt()->getLLP();
    if (ll) {
        b.append(reinterpret_cast<const char*>(ll->ExportSpaltenIndexe), 52);
        b.append(reinterpret_cast<const char*>(ll->ExportSpaltenIndexe2), 20);
    } else {
        // Without a record, zeros take the place of the columns so that everything after them
        // keeps its position.
        b.append(72, '\0');
    }
    auto i32 = [&b](Integer v) {
        const uint32_t u = uint32_t(v);
        // Lowest byte first, as the reader expects, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i) b += char(Byte(u >> (8 * i)));
    };
    auto flag = [&b](bool v) { b += char(v ? 1 : 0); };
    i32(R.exportvon);
    i32(R.exportbis);
    SchreibeText(b, R.Exportdatei);
    b += char(Byte(R.eart_itemindex_ & 0xFF));
    flag(R.checkqslsent_checked);
    // The mark is one character and is stored as one byte of the 8-bit code page; 0 stands for no
    // mark.
    char marke = 0;
    if (R.cqslsent_text != 0) {
        const std::string a = StringToAnsi(String(1, R.cqslsent_text));
        if (!a.empty()) marke = a[0];
    }
    b += marke;
    SchreibeText(b, R.ExportQSLr_s);
    SchreibeText(b, R.ExportQSLszuY_s);
    flag(R.checkqslcomment_checked);
    flag(R.checkqslcomment2_checked);
    flag(R.checkfsk_checked);
    flag(R.checkqslnicht_checked);
    SchreibeText(b, R.seqslnicht_s);
    flag(R.checkqslcomment3_checked);
    // A filler byte that the reader skips; leaving it out would shift every item after it.
    b += '\0';
    flag(R.checkendzeit_checked);
    b += char(R.rexportnach_b);
    SchreibeText(b, R.eexportnach_s);
    SchreibeText(b, R.ExportQSLszuN_s);
    flag(R.checkstationcallsign_checked);
    SchreibeText(b, R.ExportQSLszuX1_s);
    SchreibeText(b, R.ExportQSLszuX2_s);
    SchreibeText(b, R.estationcallsignzusatz_s);
    flag(R.checkft4varasubmode_checked);
    flag(R.checkqslcomment4_checked);
    return b;
}

// Takes over settings in the exact order in which AuswahlBytes wrote them. The columns go into the
// logbook at once, everything else only into the record. When the bytes end early, the dates,
// texts and flags not reached keep their values.
void TLogExportEingCtrl::LeseAuswahlBytes(const std::string& b, TLogExportEingRec& R, bool& comment_da, bool& spec_da) {
    TLeser l{b};
    TdbProject* p = Projekt();
    TLZuvuzev* ll = p->getLLP();
    if (ll && l.Da(52)) {
        // A byte that names no QSO field of the logbook reads as an empty column.
        auto feld = [p](char c) {
            const Byte g = Byte(c);
            return g != 0 && p->GlobCNr2Feldname(g, false, 0, false, false).empty() ? Byte(0) : g;
        };
        // Logbook and kept copy are set together. With the logbook alone, Execute would put the
        // former columns back after a fixed kind.
        for (size_t i = 0; i < 52; ++i) tempExportSpaltenIndexe[i] = ll->ExportSpaltenIndexe[i] = feld(b[i]);
        l.p = 52;
        if (l.Da(20)) {
            for (size_t i = 0; i < 20; ++i)
                tempExportSpaltenIndexe2[i] = ll->ExportSpaltenIndexe2[i] = feld(b[52 + i]);
            l.p = 72;
        }
        p->Change(eDBChangeStd, u"TLogExportEingCtrl.LeseAuswahl");
    }
    l.Int(R.exportvon);
    l.Int(R.exportbis);
    String datei;
    l.Text(datei);
    // The name is only shown: the start asks about it as about any name, and only a confirmed run
    // stores it.
    if (!datei.empty()) R.Exportdatei = datei;
    Byte art;
    // Accepts the indexes 0 to 16 and 100 to 102; anything else becomes 0, so 50 turns into 0
    // while 101 stays.
    if (l.Byte1(art)) R.eart_itemindex_ = (art <= 16 || (art >= 100 && art <= 102)) ? Integer(art) : 0;
    l.Flag(R.checkqslsent_checked);
    Byte marke = 0;
    // A stored 0 means no mark, and so does a missing byte; here the former value is not kept.
    if (l.Byte1(marke)) R.cqslsent_text = marke ? AnsiToString(AnsiString(std::string(1, char(marke))))[0] : Char(0);
    else R.cqslsent_text = 0;
    l.Text(R.ExportQSLr_s);
    l.Text(R.ExportQSLszuY_s);
    l.Flag(R.checkqslcomment_checked);
    l.Flag(R.checkqslcomment2_checked);
    l.Flag(R.checkfsk_checked);
    l.Flag(R.checkqslnicht_checked);
    l.Text(R.seqslnicht_s);
    l.Flag(R.checkqslcomment3_checked);
    Byte reserviert;
    // Steps over the filler byte; its value is not used.
    l.Byte1(reserviert);
    l.Flag(R.checkendzeit_checked);
    Byte nach;
    // Only the choices 0 to 4 exist; a larger value falls back to 0.
    if (l.Byte1(nach)) R.rexportnach_b = nach <= 4 ? nach : 0;
    l.Text(R.eexportnach_s);
    l.Text(R.ExportQSLszuN_s);
    l.Flag(R.checkstationcallsign_checked);
    l.Text(R.ExportQSLszuX1_s);
    l.Text(R.ExportQSLszuX2_s);
    l.Text(R.estationcallsignzusatz_s);
    l.Flag(R.checkft4varasubmode_checked);
    l.Flag(R.checkqslcomment4_checked);
    // The columns may have changed above, so the flags are worked out anew.
    KommentarFelder(comment_da, spec_da);
}

void TLogExportEingCtrl::SpeichereAuswahl(const TLogExportEingRec& R) {
    // A file dialog can change the current directory, so it is noted here and restored at the end,
    // after a cancel or a reported write error as well.
    const String ordner = FileBase().GetDir();
    // The settings are collected before the dialog opens; an empty name from it means cancel.
    const std::string b = AuswahlBytes(R);
    const String name = SysDialogs().GetSaveDateiname(
        Uebersetze(u"Wo soll die Einstellungsdatei abgelegt werden ?"), Setups().getDirs()->DirExport, String(),
        Uebersetze(u"Exporteinstellungsdatei") + u" (*.exp)|*.exp", u"exp");
    if (!name.empty()) {
        TBytesStream s;
        s.WriteBuffer(b.data(), Integer(b.size()));
        try {
            s.SaveToFile(name);
        } catch (const Exception&) {
            // A failed write is logged and shown to the user, and the export window carries on.
            ProtokolliereAusnahme(u"TLogExportEingCtrl.SpeichereAuswahl");
            Messages().qkFehler(Uebersetze(u"Datei kann nicht geschrieben werden.") + u"\r\n(" + name + u")");
        }
    }
    FileBase().ChDir(ordner, false);
}

void TLogExportEingCtrl::LeseAuswahl(TLogExportEingRec& R, bool& comment_da, bool& spec_da) {
    const String name = SysDialogs().GetOpenDateiname(Uebersetze(u"Wo befindet sich die Export-Einstellungsdatei ?"),
                                                       Uebersetze(u"Exporteinstellungsdatei") + u" (*.exp)|*.exp",
                                                       u"exp");
    // After a cancel the record, the columns and the flags all stay as they are.
    if (name.empty()) return;
    std::ifstream f(StringToUtf8(name), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    // A settings file is a few hundred bytes; anything far larger is no settings file.
    std::string b = s.str();
    if (b.size() > 65536) b.resize(65536);
    LeseAuswahlBytes(b, R, comment_da, spec_da);
}

// Runs one export dialog from defaults to stored choice. It keeps the user's columns aside, fills
// the record, shows the window unless still is set, and after a confirmation fills w and saves the
// choice. w receives the columns on a cancel too, and the user's columns are put back on both
// paths. False means cancelled, failed or no logbook.
bool TLogExportEingCtrl::Execute(enumExportWas was, enumExtern wohin, bool mitselect, TLogExportWerte& w,
                                 const String& contestname, bool still) {
    NurUIThread("TLogExportEingCtrl.Execute");
    Prot(u"TLogExportEingCtrl.execute in " + IntToStr(Integer(was)) + u"/" + IntToStr(Integer(wohin)));
    // These members come first because the defaults below read them.
    exportwas = was;
    exportmitselect = mitselect;
    exportwohin = wohin;
    TdbProject* p = Projekt();
    if (!p) return false;
    TLogExportEingRec R;
    if (TLZuvuzev* ll = p->getLLP()) {
        // The user's columns are noted before any kind can replace them; eArtChange and the last
        // step take them from here.
        std::memcpy(tempExportSpaltenIndexe.data(), ll->ExportSpaltenIndexe, 52);
        std::memcpy(tempExportSpaltenIndexe2.data(), ll->ExportSpaltenIndexe2, 20);
    }
    // Marks the time in which the record is being filled; it is cleared on an exception too, so
    // that it cannot stay set.
    InVorbesetzung = true;
    try {
        R.eart_itemindex_ = p->Exportart();
        // Stored indexes from 100 on are not used without a destination: 101 becomes 0.
        if (wohin == eExternNichts && R.eart_itemindex_ >= 100) R.eart_itemindex_ = 0;
        // The ADIF defaults always run first, as the base for the kinds that have no rules of
        // their own.
        VorbesetzungLautExportArt(eExportartADIF, R);
        enumExportArt K = eExportartADIF;
        bool regel = false;
        if (wohin == eExternNichts) {
            K = ArtIndex2ExportArt(R.eart_itemindex_);
            // Without a destination the stored kind decides. The three column kinds and QSLnet are
            // content with the ADIF defaults, so no second pass is needed.
            regel = !(K == eExportartADIF || K == eExportartCSV || K == eExportartTXT || K == eExportartADIFQSLnet);
            if (regel && IstSotaArt(K)) regel = false;  // a stored SOTA kind keeps the ADIF defaults
        } else {
            regel = WohinArt(wohin, K);
        }
        if (regel) {
            R.eart_itemindex_ = ExportArt2ArtIndex(K);
            // SOTA kinds take the contest ADIF rules, which propose an .adi name; eArtChange later
            // turns it into a SOTA name ending in .CSV.
            VorbesetzungLautExportArt(IstSotaArt(K) ? eExportartADIFContest : K, R);
            // A destination fixes the kind, so the list is locked. This has to follow the second
            // pass, which would unlock it again.
            if (wohin != eExternNichts) R.eArt_enabled = false;
        }
    } catch (...) {
        InVorbesetzung = false;
        throw;
    }
    InVorbesetzung = false;
    bool comment_da = false, spec_da = false;
    // A silent run has no window, so the kind's columns and file name are set here.
    if (still) eArtChange(R, comment_da, spec_da, R.Exportdatei);
    R.nach_vis = wohin == eExternNichts || wohin == eExternXPressADIF || wohin == eExternXPressCabrillo ||
                 wohin == eExternXPressEDI || wohin == eExternXPressSTF || wohin == eExternSotaCSV ||
                 wohin == eExternSotaCSV2 || wohin == eExternSotaCSV3 || wohin == eExternDARCQSL;
    // The mark for sent QSLs comes from the first source that has one: the service's own, the
    // logbook's, the last one used in any export, and finally L for LotW or E for eQSL.
    if (R.cqslsent_text == 0) R.cqslsent_text = Char(p->cexportnormalsent());
    if (R.cqslsent_text == 0) R.cqslsent_text = Setups().getQSL()->LastQSLsentExport;
    if (R.cqslsent_text == 0) {
        if (wohin == eExternLotw) R.cqslsent_text = u'L';
        if (wohin == eExternEQSLWeb || wohin == eExternEQSLApi) R.cqslsent_text = u'E';
    }
    const String* quelle = nullptr;
    String text;
    // When the QSOs come from a selection, a text naming it replaces the date label and both date
    // fields are hidden. If no text applies, the dates stay.
    if (mitselect) text = Uebersetze(u"alle markierten Einträge");
    else if (was == eExportWasQSO) text = Uebersetze(u"alle QSOs aus der LogCheck-Liste");
    else if (was == eExportWasQSO2) text = Uebersetze(u"alle QSOs aus temporärer Liste");
    else if (!contestname.empty())
        text = contestname == u"LogCheck" ? Uebersetze(u"alle QSOs aus der LogCheck-Liste")
                                          : Uebersetze(u"alle QSOs von") + u" \"" + contestname + u"\"";
    if (!text.empty()) {
        quelle = &text;
        R.ldatum_s = *quelle;
        R.dvon_visible = R.dbis_visible = false;
    }

    bool confirmed = still;
    if (!still) {
        try {
            Form = std::make_unique<TLogExportEingForm>(Application, this, KV7Fkt(eKV7FktAllg));
            Form->DatenInForm(R);
            confirmed = Form->ShowTransparentModal(nullptr) == mrOk;
            // The record is read back after a cancel too, but only OK together with a successful
            // read confirms the run.
            if (!Form->DatenAusForm(R)) confirmed = false;
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TLogExportEingCtrl.Execute");
            confirmed = false;
        }
        // The window goes on every path, after an exception as well, before anything is stored.
        Form.reset();
    }

    if (confirmed) {
        w.art = ArtIndex2ExportArt(R.eart_itemindex_);
        w.exportdatei = R.Exportdatei;
        w.exportvon = R.exportvon;
        w.exportbis = R.exportbis;
        w.qslsentsetzen = R.checkqslsent_checked;
        w.qslnicht = R.checkqslnicht_checked;
        // The settings are changed in a copy and handed back once at the end.
        ToSetupWeitere weitere = *Setups().getWeitere();
        enumExternWebdb dienst = eExternWebDBNone;
        const bool web = WohinWebDienst(wohin, dienst);
        const Integer nr = WebDB2Nr(dienst);
        if (!(mitselect || was == eExportWasQSO || was == eExportWasQSO2)) {
            // The end of this export becomes the service's last date, today in UTC if no end was
            // given, and the next run proposes it as its start. Silent runs store it too.
            const Integer d = w.exportbis >= 1 ? w.exportbis : Dates().TodayUTC();
            if (web) {
                p->setwebdbletztdatum(dienst, d);
                // The stored until date holds for one confirmed run only; after that the range
                // ends today again.
                if (nr >= 1) weitere.ExportBisDatum[size_t(nr)] = 0;
            }
        }
        // The way through the 8-bit code page and back leaves only characters that the marks
        // stored there can have.
        w.qslr = AnsiToString(StringToAnsi(R.ExportQSLr_s));
        w.qslszuY = AnsiToString(StringToAnsi(R.ExportQSLszuY_s));
        w.qslszuN = AnsiToString(StringToAnsi(R.ExportQSLszuN_s));
        w.qslszuX1 = R.ExportQSLszuX1_s;
        w.qslszuX2 = R.ExportQSLszuX2_s;
        w.qslcomment = R.checkqslcomment_checked;
        w.qslcomment2 = R.checkqslcomment2_checked;
        w.qslcomment3 = R.checkqslcomment3_checked;
        w.qslcomment4 = R.checkqslcomment4_checked;
        w.fskrtty = R.checkfsk_checked;
        w.ft4varasubmode = R.checkft4varasubmode_checked;
        w.endzeit = R.checkendzeit_checked;
        w.stationcallsign = R.checkstationcallsign_checked;
        w.stationcallsignzusatz = R.estationcallsignzusatz_s;
        weitere.exportoptionenimmer = R.checkoptionenimmer_b;
        const bool nachErlaubt = wohin == eExternNichts || wohin == eExternXPressADIF ||
                                 wohin == eExternXPressCabrillo || wohin == eExternXPressEDI ||
                                 wohin == eExternXPressSTF;
        // For the other destinations w keeps the values the caller put in.
        if (nachErlaubt) {
            w.exportnach = R.rexportnach_b;
            w.exportnachadresse = R.eexportnach_s;
        }
        // Only what the user confirmed in the window becomes the new default; a silent run leaves
        // these values of the logbook alone.
        if (!still) {
            ToSetupQSL qsl = *Setups().getQSL();
            qsl.LastQSLsentExport = R.cqslsent_text;
            Setups().setQSL(qsl);
            if (w.exportvon > 0) p->setExportletztvon(w.exportvon);
            p->setExportletztbis(w.exportbis > 0 ? w.exportbis : Dates().TodayUTC());
            if (R.eart_itemindex_ >= 0) p->setExportart(Byte(R.eart_itemindex_));
            p->setExportdatei(R.Exportdatei);
            p->setExportqslsr(R.ExportQSLr_s);
            p->setExportqslsszuY(R.ExportQSLszuY_s);
            p->setExportqslsszuN(R.ExportQSLszuN_s);
            p->setExportqslcomment(R.checkqslcomment_checked);
            p->setExportqslcomment2(R.checkqslcomment2_checked);
            p->setExportqslcomment3(R.checkqslcomment3_checked);
            p->setExportqslcomment4(R.checkqslcomment4_checked);
            p->setExportfskrtty(R.checkfsk_checked);
            p->setExportft4varasubmode(R.checkft4varasubmode_checked);
            p->setExportendzeit(R.checkendzeit_checked);
            p->setExportStationcallsign(R.checkstationcallsign_checked);
            p->setExportStationcallsignZusatz(R.estationcallsignzusatz_s);
            if (nachErlaubt) {
                p->setExportnach(R.rexportnach_b);
                p->setExportnachAdresse(R.eexportnach_s);
            }
            // Marks are remembered per service, so an export to one service does not disturb the
            // defaults of another or those of the plain export.
            if (web) {
                p->setwebdbexportnicht_(dienst, R.seqslnicht_s);
                p->setwebdbexportsent(dienst, R.cqslsent_text);
                if (nr >= 1) {
                    weitere.ExportmitQSL[size_t(nr)] = R.checkqslsent_checked;
                    weitere.ExportmitQSLnicht[size_t(nr)] = R.checkqslnicht_checked;
                }
            } else {
                p->setSexportqslnicht(R.seqslnicht_s);
                p->setcexportnormalsent(R.cqslsent_text);
                // This tests the marks stored two lines above, so the order matters: without marks
                // the switch is saved as off.
                p->setBexportqslnicht(R.checkqslnicht_checked && !p->sexportqslnicht().empty());
            }
            // Kinds that hide the option also untick it; saving it then would wipe the user's own
            // default.
            if (R.checkqslsent_visible) p->setExportqsls_std(R.checkqslsent_checked);
        }
        // Written once, after both the date and the service switches have been changed in the
        // copy.
        Setups().setWeitere(weitere);
        p->Change(eDBChangeStd, u"TLogExportEingCtrl.Execute1");
    }

    if (TLZuvuzev* ll = p->getLLP()) {
        // The export gets the columns in force now, including a fixed kind's list. This must come
        // before the next step, which takes that list out of the logbook again.
        std::memcpy(w.spalten.data(), ll->ExportSpaltenIndexe, 52);
        std::memcpy(w.spalten2.data(), ll->ExportSpaltenIndexe2, 20);
    }
    if (!IstSpaltenArt(ArtIndex2ExportArt(R.eart_itemindex_)))
        SetzeSpalten(tempExportSpaltenIndexe, tempExportSpaltenIndexe2, u"TLogExportEingCtrl.Execute2");
    return confirmed;
}
