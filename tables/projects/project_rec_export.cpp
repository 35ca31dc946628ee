// Export settings of logbooks and award evaluations, per-logbook service settings and the
// folder-list entries of the further web services.
#include "tables/projects/project_base.h"

#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "storage/storage_hooks.h"
#include "tables/projects/project_texte.h"

using kv::detail::Txt;
using kv::detail::SetTxt;


Byte TdbProjectBase::Exportart() const {
    if (const TRecProject* r = Logbuch(false)) return r->Exportart;
    if (IstAuswertung()) return img_->neuRecAuswertung.Exportart;
    return Byte(0);
}
void TdbProjectBase::setExportart(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->Exportart = b;
    else if (IstAuswertung()) img_->neuRecAuswertung.Exportart = b;
}
String TdbProjectBase::exportdatei() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->exportdatei);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportdatei);
    return String();
}
void TdbProjectBase::setExportdatei(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->exportdatei, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.exportdatei, s);
}
bool TdbProjectBase::exportqsls_std() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportqsls_std != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportqsls_std != 0;
    return false;
}
void TdbProjectBase::setExportqsls_std(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportqsls_std = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportqsls_std = b ? 1 : 0;
}
Integer TdbProjectBase::exportletztvon() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportletztvon;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportletztvon;
    return 0;
}
void TdbProjectBase::setExportletztvon(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->exportletztvon = i;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportletztvon = i;
}
Integer TdbProjectBase::exportletztbis() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportletztbis;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportletztbis;
    return 0;
}
void TdbProjectBase::setExportletztbis(Integer i) {
    if (TRecProject* r = Logbuch(false)) r->exportletztbis = i;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportletztbis = i;
}
String TdbProjectBase::exportqslsr() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->exportqslsr);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportqslsr);
    return String();
}
void TdbProjectBase::setExportqslsr(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->exportqslsr, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.exportqslsr, s);
}
String TdbProjectBase::exportqslsszuY() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->exportqslsszuY);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportqslsszuY);
    return String();
}
void TdbProjectBase::setExportqslsszuY(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->exportqslsszuY, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.exportqslsszuY, s);
}
String TdbProjectBase::exportqslsszuN() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->exportqslsszuN);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportqslsszuN);
    return String();
}
void TdbProjectBase::setExportqslsszuN(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->exportqslsszuN, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.exportqslsszuN, s);
}
bool TdbProjectBase::exportqslcomment() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportqslcomment != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportqslcomment != 0;
    return false;
}
void TdbProjectBase::setExportqslcomment(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportqslcomment = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportqslcomment = b ? 1 : 0;
}
bool TdbProjectBase::exportqslcomment2() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportqslcomment2 != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportqslcomment2 != 0;
    return false;
}
void TdbProjectBase::setExportqslcomment2(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportqslcomment2 = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportqslcomment2 = b ? 1 : 0;
}
bool TdbProjectBase::exportqslcomment3() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportqslcomment3 != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportqslcomment3 != 0;
    return false;
}
void TdbProjectBase::setExportqslcomment3(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportqslcomment3 = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportqslcomment3 = b ? 1 : 0;
}
bool TdbProjectBase::exportqslcomment4() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportqslcomment4 != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportqslcomment4 != 0;
    return false;
}
void TdbProjectBase::setExportqslcomment4(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportqslcomment4 = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportqslcomment4 = b ? 1 : 0;
}
bool TdbProjectBase::exportfskrtty() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportfskrtty != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportfskrtty != 0;
    return false;
}
void TdbProjectBase::setExportfskrtty(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportfskrtty = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportfskrtty = b ? 1 : 0;
}
bool TdbProjectBase::exportft4varasubmode() const {
    if (const TRecProject* r = Logbuch(false)) return r->nexportft4varasubmode == 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.nExportFT4varaSubmode == 0;
    return false;
}
void TdbProjectBase::setExportft4varasubmode(bool b) {
    if (TRecProject* r = Logbuch(false)) r->nexportft4varasubmode = b ? 0 : 255;
    else if (IstAuswertung()) img_->neuRecAuswertung.nExportFT4varaSubmode = b ? 0 : 255;
}
bool TdbProjectBase::exportendzeit() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportendzeit != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportendzeit != 0;
    return false;
}
void TdbProjectBase::setExportendzeit(bool b) {
    if (TRecProject* r = Logbuch(false)) r->exportendzeit = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportendzeit = b ? 1 : 0;
}
bool TdbProjectBase::exportstationcallsign() const {
    if (const TRecProject* r = Logbuch(false)) return r->ExportStationCallsign != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportstationcallsign != 0;
    return false;
}
void TdbProjectBase::setExportStationcallsign(bool b) {
    if (TRecProject* r = Logbuch(false)) r->ExportStationCallsign = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportstationcallsign = b ? 1 : 0;
}
String TdbProjectBase::exportstationcallsignzusatz() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->ExportStationCallsignZusatz);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportstationcallsignZusatz);
    return String();
}
void TdbProjectBase::setExportStationcallsignZusatz(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->ExportStationCallsignZusatz, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.exportstationcallsignZusatz, s);
}
Byte TdbProjectBase::exportnach() const {
    if (const TRecProject* r = Logbuch(false)) return r->exportnach;
    if (IstAuswertung()) return img_->neuRecAuswertung.exportnach;
    return Byte(0);
}
void TdbProjectBase::setExportnach(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->exportnach = b;
    else if (IstAuswertung()) img_->neuRecAuswertung.exportnach = b;
}
char16_t TdbProjectBase::_exportqslnicht() const {
    if (const TRecProject* r = Logbuch(false)) return char16_t(Byte(r->_exportqslnicht));
    if (IstAuswertung()) return char16_t(Byte(img_->neuRecAuswertung._exportqslnicht));
    return char16_t(0);
}
void TdbProjectBase::set_exportqslnicht(char16_t c) {
    if (TRecProject* r = Logbuch(false)) r->_exportqslnicht = char(Byte(c & 0xFF));
    else if (IstAuswertung()) img_->neuRecAuswertung._exportqslnicht = char(Byte(c & 0xFF));
}
String TdbProjectBase::sexportqslnicht() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->sexportqslnicht);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.sexportqslnicht);
    return String();
}
void TdbProjectBase::setSexportqslnicht(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->sexportqslnicht, s);
    else if (IstAuswertung()) SetTxt(img_->neuRecAuswertung.sexportqslnicht, s);
}
bool TdbProjectBase::bexportqslnicht() const {
    if (const TRecProject* r = Logbuch(false)) return r->bexportqslnicht != 0;
    if (IstAuswertung()) return img_->neuRecAuswertung.bexportqslnicht != 0;
    return false;
}
void TdbProjectBase::setBexportqslnicht(bool b) {
    if (TRecProject* r = Logbuch(false)) r->bexportqslnicht = b ? 1 : 0;
    else if (IstAuswertung()) img_->neuRecAuswertung.bexportqslnicht = b ? 1 : 0;
}
char16_t TdbProjectBase::cexportnormalsent() const {
    if (const TRecProject* r = Logbuch(false)) return char16_t(Byte(r->cexportnormalsent));
    if (IstAuswertung()) return char16_t(Byte(img_->neuRecAuswertung.cexportnormalsent));
    return char16_t(0);
}
void TdbProjectBase::setcexportnormalsent(char16_t c) {
    if (TRecProject* r = Logbuch(false)) r->cexportnormalsent = char(Byte(c & 0xFF));
    else if (IstAuswertung()) img_->neuRecAuswertung.cexportnormalsent = char(Byte(c & 0xFF));
}

String TdbProjectBase::exportnachadresse() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->exportnachadresse1) + Txt(r->exportnachadresse2);
    if (IstAuswertung()) return Txt(img_->neuRecAuswertung.exportnachadresse);
    return {};
}

void TdbProjectBase::setExportnachAdresse(const String& s) {
    if (TRecProject* r = Logbuch(false)) {
        SetTxt(r->exportnachadresse1, s.substr(0, 30));
        SetTxt(r->exportnachadresse2, s.size() > 30 ? s.substr(30, 30) : String());
    } else if (IstAuswertung()) {
        SetTxt(img_->neuRecAuswertung.exportnachadresse, s);
    }
}

// ---- per-logbook settings ----

bool TdbProjectBase::eqslnurneu() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->eqslnurneu != 0 : false;
}
void TdbProjectBase::setEqslnurneu(bool b) {
    if (TRecProject* r = Logbuch(false)) r->eqslnurneu = b ? 1 : 0;
}
bool TdbProjectBase::eqslhintergrundbilder() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->eqslhintergrundbilder != 0 : false;
}
void TdbProjectBase::setEqslhintergrundbilder(bool b) {
    if (TRecProject* r = Logbuch(false)) r->eqslhintergrundbilder = b ? 1 : 0;
}
bool TdbProjectBase::eqslhintergrundimport() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->eqslhintergrundimport != 0 : false;
}
void TdbProjectBase::setEqslhintergrundimport(bool b) {
    if (TRecProject* r = Logbuch(false)) r->eqslhintergrundimport = b ? 1 : 0;
}
bool TdbProjectBase::opfotosnurneu() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->opfotosnurneu != 0 : false;
}
void TdbProjectBase::setopfotosnurneu(bool b) {
    if (TRecProject* r = Logbuch(false)) r->opfotosnurneu = b ? 1 : 0;
}
bool TdbProjectBase::qslfotosnurneu() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->qslfotosnurneu != 0 : false;
}
void TdbProjectBase::setqslfotosnurneu(bool b) {
    if (TRecProject* r = Logbuch(false)) r->qslfotosnurneu = b ? 1 : 0;
}
bool TdbProjectBase::OnlineLogbearbeiten() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->OnlineLogbearbeiten != 0 : false;
}
void TdbProjectBase::setOnlineLogbearbeiten(bool b) {
    if (TRecProject* r = Logbuch(false)) r->OnlineLogbearbeiten = b ? 1 : 0;
}
bool TdbProjectBase::OnlineLognichtanzeigen() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->OnlineLognichtanzeigen != 0 : false;
}
void TdbProjectBase::setOnlineLognichtanzeigen(bool b) {
    if (TRecProject* r = Logbuch(false)) r->OnlineLognichtanzeigen = b ? 1 : 0;
}
bool TdbProjectBase::OnlineLognurletzte() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->nOnlineLognurletzte == 0 : false;
}
void TdbProjectBase::setOnlineLognurletzte(bool b) {
    if (TRecProject* r = Logbuch(false)) r->nOnlineLognurletzte = b ? 0 : 255;
}
bool TdbProjectBase::lotwwebbrow() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->lotwwebbrow != 0 : false;
}
void TdbProjectBase::setlotwwebbrow(bool b) {
    if (TRecProject* r = Logbuch(false)) r->lotwwebbrow = b ? 1 : 0;
}
String TdbProjectBase::lotwtqsllocation() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->lotwtqsllocation) : String();
}
void TdbProjectBase::setlotwtqsllocation(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->lotwtqsllocation, s);
}
String TdbProjectBase::QSLLabelPapier() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->qsllabelpapier) : String();
}
void TdbProjectBase::setQSLLabelPapier(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->qsllabelpapier, s);
}
String TdbProjectBase::QSLLabelEMail() const {
    const TRecProject* r = Logbuch(false);
    return r ? Txt(r->qsllabelemail) : String();
}
void TdbProjectBase::setQSLLabelEMail(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->qsllabelemail, s);
}
bool TdbProjectBase::qsllabeltypEMailPapier() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->qsllabeltypEMailPapier != 0 : false;
}
void TdbProjectBase::setqsllabeltypEMailPapier(bool b) {
    if (TRecProject* r = Logbuch(false)) r->qsllabeltypEMailPapier = b ? 1 : 0;
}
bool TdbProjectBase::abgleichnachimport() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->abgleichnachimport != 0 : false;
}
void TdbProjectBase::setAbgleichnachimport(bool b) {
    if (TRecProject* r = Logbuch(false)) r->abgleichnachimport = b ? 1 : 0;
}
Byte TdbProjectBase::Logcheckart() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->Logcheckart : Byte(0);
}
void TdbProjectBase::setLogcheckart(Byte b) {
    if (TRecProject* r = Logbuch(false)) r->Logcheckart = b;
}
bool TdbProjectBase::ExternADIFLogSperren() const {
    const TRecProject* r = Logbuch(false);
    return r ? r->ExternADIFLogSperren != 0 : false;
}
void TdbProjectBase::setExternADIFLogSperren(bool b) {
    if (TRecProject* r = Logbuch(false)) r->ExternADIFLogSperren = b ? 1 : 0;
}

String TdbProjectBase::eqslordner() const {
    if (const TRecProject* r = Logbuch(false)) return Txt(r->eqslordner);
    if (IstAuswertung())
        if (const TdbProjectBase* a = AktLogbuch()) return a->eqslordner();
    return {};
}

void TdbProjectBase::seteqslordner(const String& s) {
    if (TRecProject* r = Logbuch(false)) SetTxt(r->eqslordner, s);
}

// ---- folder-list entries ----

namespace {
// Slot 1 to 5 of services 3 to 7; 0 for the others.
int Slot(enumExternWebdb e) {
    return e >= eExternWebDBClubLog && e <= eExternWebDB5 ? int(e) - int(eExternWebDBClubLog) + 1 : 0;
}
String Lies(const String& key) {
    String v;
    Verzeichnisse().FindePrim(key, String(), v);
    return v;
}
void Schreibe(const String& key, const String& v) { Verzeichnisse().SchreibePrim(v, key, key); }
}  // namespace

String TdbProjectBase::webdbspezial(enumExternWebdb e) const {
    const TRecProject* r = Logbuch(false);
    if (!r) return {};
    switch (e) {
    case eExternWebDBEQSL: return Txt(r->eqslnickname_);
    case eExternWebDBLotW: return Txt(r->lotwusername_);
    case eExternWebDBOnlineLog: return Txt(r->OnlineLogname);
    default: break;
    }
    const int i = Slot(e);
    return i ? Lies(u"WebDB" + IntToStr(i) + u"SP" + IntToStr(r->autore)) : String();
}

void TdbProjectBase::setwebdbspezial(enumExternWebdb e, const String& s) {
    TRecProject* r = Logbuch(false);
    if (!r) return;
    switch (e) {
    case eExternWebDBEQSL: SetTxt(r->eqslnickname_, s); return;
    case eExternWebDBLotW: SetTxt(r->lotwusername_, s); return;
    case eExternWebDBOnlineLog: SetTxt(r->OnlineLogname, s); return;
    default: break;
    }
    if (const int i = Slot(e)) Schreibe(u"WebDB" + IntToStr(i) + u"SP" + IntToStr(r->autore), s);
}

namespace {
String QsoSinceKey(enumExternWebdb e, Integer nr) {
    if (e == eExternWebDBEQSL) return u"WebDBEQSLQS" + IntToStr(nr);
    if (e == eExternWebDBOnlineLog) return u"WebDBOLQS" + IntToStr(nr);
    const int i = Slot(e);
    return i ? u"WebDB" + IntToStr(i) + u"QS" + IntToStr(nr) : String();
}
}  // namespace

String TdbProjectBase::webdbqsosince(enumExternWebdb e) const {
    const TRecProject* r = Logbuch(false);
    if (!r) return {};
    if (e == eExternWebDBLotW) return Txt(r->lotwqsosince_);
    const String key = QsoSinceKey(e, r->autore);
    return key.empty() ? String() : Lies(key);
}

void TdbProjectBase::setwebdbqsosince(enumExternWebdb e, const String& s) {
    TRecProject* r = Logbuch(false);
    if (!r) return;
    if (e == eExternWebDBLotW) {
        SetTxt(r->lotwqsosince_, s);
        return;
    }
    const String key = QsoSinceKey(e, r->autore);
    if (!key.empty()) Schreibe(key, s);
}

String TdbProjectBase::ExternADIFStationCall(Integer Nr) const {
    const TRecProject* r = Logbuch(false);
    if (!r) return {};
    String s;
    switch (Nr) {
    case 2: s = Txt(r->ExternADIFStationCall2); break;
    case 3: s = Txt(r->ExternADIFStationCall3); break;
    case 4:
    case 5:
    case 6: s = Lies(u"EXASC" + IntToStr(Nr) + IntToStr(r->autore)); break;
    default: break;
    }
    return s.empty() ? Txt(r->ExternADIFStationCall1) : s;
}

void TdbProjectBase::setExternADIFStationCall(Integer Nr, const String& s) {
    TRecProject* r = Logbuch(false);
    if (!r) return;
    switch (Nr) {
    case 1: SetTxt(r->ExternADIFStationCall1, s); break;
    case 2: SetTxt(r->ExternADIFStationCall2, s); break;
    case 3: SetTxt(r->ExternADIFStationCall3, s); break;
    case 4:
    case 5:
    case 6: Schreibe(u"EXASC" + IntToStr(Nr) + IntToStr(r->autore), s); break;
    default: break;
    }
}

// ---- passwords of services 3 to 7 ----
// Kept in the credential store under account "Projekt <number> WebDB<slot>PW". A clear value
// still found in the folder list is moved into the store on first read and the entry emptied;
// the entry is read directly so that the value never reaches the protocol.

namespace {
String PwKey(int slot, Integer nr) { return u"WebDB" + IntToStr(slot) + u"PW" + IntToStr(nr); }
String PwKonto(int slot, Integer nr) { return u"Projekt " + IntToStr(nr) + u" WebDB" + IntToStr(slot) + u"PW"; }

// Index of the folder-list line of `key`, -1 when none; its value in `wert`.
Integer AlteZeile(const String& key, String& wert) {
    TStringList* ts = Verzeichnisse().DatVerzeichnisse.get();
    if (!ts) return -1;
    const String k = key + u":";
    for (Integer i = 0; i < ts->Count(); ++i) {
        const String z = ts->Get(i);
        if (z.size() >= k.size() && z.compare(0, k.size(), k) == 0) {
            wert = z.substr(k.size());
            return i;
        }
    }
    return -1;
}
void LeereAlteZeile(const String& key) {
    String alt;
    const Integer i = AlteZeile(key, alt);
    if (i >= 0 && !alt.empty()) Verzeichnisse().DatVerzeichnisse->Put(i, key + u":");
}
void MeldeSpeicherFehler(const String& f) {
    kv::detail::StorageMeldung(
        Uebersetze(u"Das Kennwort konnte nicht sicher gespeichert werden und wurde nicht gespeichert.") + u" " + f);
}
}  // namespace

namespace kv::detail {
// Passwords of services 3 to 7 filed under the number a record had before its first Add move to
// the number the table assigned.
void UebertrageSlotPasswoerter(Integer alt, Integer neu) {
    for (int i = 1; i <= 5; ++i) {
        String pw;
        if (!LookupPassword(u"Korvane", PwKonto(i, alt), pw) || pw.empty()) continue;
        if (StorePassword(u"Korvane", PwKonto(i, neu), pw)) DeletePassword(u"Korvane", PwKonto(i, alt));
    }
}
}  // namespace kv::detail

String TdbProjectBase::WebdbSlotPasswort(enumExternWebdb e) {
    const TRecProject* r = Logbuch(false);
    const int i = Slot(e);
    if (!r || !i) return {};
    const String key = PwKey(i, r->autore);
    String alt;
    if (AlteZeile(key, alt) >= 0 && !alt.empty()) {
        String f;
        if (StorePassword(u"Korvane", PwKonto(i, r->autore), alt, &f))
            LeereAlteZeile(key);
        else
            MeldeSpeicherFehler(f);
        return alt;
    }
    String pw;
    return LookupPassword(u"Korvane", PwKonto(i, r->autore), pw) ? pw : String();
}

bool TdbProjectBase::SetzeWebdbSlotPasswort(enumExternWebdb e, const String& s) {
    const TRecProject* r = Logbuch(false);
    const int i = Slot(e);
    if (!r || !i) return false;
    String f;
    const String konto = PwKonto(i, r->autore);
    const bool ok = s.empty() ? DeletePassword(u"Korvane", konto, &f) : StorePassword(u"Korvane", konto, s, &f);
    if (!ok) {
        MeldeSpeicherFehler(f);
        return false;
    }
    LeereAlteZeile(PwKey(i, r->autore));
    return true;
}
