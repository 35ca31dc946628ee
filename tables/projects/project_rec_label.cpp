// Label design record header; the element block is moved whole.
#include "tables/projects/project_base.h"

#include "platform/rtl/textconv.h"
#include "tables/projects/project_texte.h"

#include <cstring>

using kv::detail::Txt;
using kv::detail::SetTxt;


String TdbProjectBase::Gruppe() const { return IstLabel() ? Txt(img_->neuRecLabel.Gruppe) : String(); }
void TdbProjectBase::setGruppe(const String& s) {
    if (IstLabel()) SetTxt(img_->neuRecLabel.Gruppe, s);
}
String TdbProjectBase::_Etikette() const { return IstLabel() ? Txt(img_->neuRecLabel._Etikette) : String(); }
void TdbProjectBase::set_Etikette(const String& s) {
    if (IstLabel()) SetTxt(img_->neuRecLabel._Etikette, s);
}
String TdbProjectBase::_Karte() const { return IstLabel() ? Txt(img_->neuRecLabel._Karte) : String(); }
void TdbProjectBase::set_Karte(const String& s) {
    if (IstLabel()) SetTxt(img_->neuRecLabel._Karte, s);
}
String TdbProjectBase::EMailBetreff() const { return IstLabel() ? Txt(img_->neuRecLabel.EMailBetreff) : String(); }
void TdbProjectBase::setEMailBetreff(const String& s) {
    if (IstLabel()) SetTxt(img_->neuRecLabel.EMailBetreff, s);
}
Byte TdbProjectBase::EMailTyp() const { return IstLabel() ? img_->neuRecLabel.EMailTyp : Byte(0); }
void TdbProjectBase::setEMailTyp(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailTyp = b;
}
Byte TdbProjectBase::EMailBildgroesse() const { return IstLabel() ? img_->neuRecLabel.EMailBildgroesse : Byte(0); }
void TdbProjectBase::setEMailBildgroesse(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailBildgroesse = b;
}
Byte TdbProjectBase::EMailBildtyp() const { return IstLabel() ? img_->neuRecLabel.EMailBildtyp : Byte(0); }
void TdbProjectBase::setEMailBildtyp(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailBildtyp = b;
}
Byte TdbProjectBase::EMailBildqualitaet() const { return IstLabel() ? img_->neuRecLabel.EMailBildqualitaet : Byte(0); }
void TdbProjectBase::setEMailBildqualitaet(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailBildqualitaet = b;
}
Byte TdbProjectBase::EMailFeld() const { return IstLabel() ? img_->neuRecLabel.EMailFeld : Byte(0); }
void TdbProjectBase::setEMailFeld(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailFeld = b;
}
Byte TdbProjectBase::nEMailSpeichern() const { return IstLabel() ? img_->neuRecLabel.nEMailSpeichern : Byte(0); }
void TdbProjectBase::setnEMailSpeichern(Byte b) {
    if (IstLabel()) img_->neuRecLabel.nEMailSpeichern = b;
}
Byte TdbProjectBase::nEMailAbfrage() const { return IstLabel() ? img_->neuRecLabel.nEMailAbfrage : Byte(0); }
void TdbProjectBase::setnEMailAbfrage(Byte b) {
    if (IstLabel()) img_->neuRecLabel.nEMailAbfrage = b;
}
Byte TdbProjectBase::nEMailDialog() const { return IstLabel() ? img_->neuRecLabel.nEMailDialog : Byte(0); }
void TdbProjectBase::setnEMailDialog(Byte b) {
    if (IstLabel()) img_->neuRecLabel.nEMailDialog = b;
}
Byte TdbProjectBase::EMailOrdner() const { return IstLabel() ? img_->neuRecLabel.EMailOrdner : Byte(0); }
void TdbProjectBase::setEMailOrdner(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailOrdner = b;
}
Byte TdbProjectBase::EMailTextkopie() const { return IstLabel() ? img_->neuRecLabel.EMailTextkopie : Byte(0); }
void TdbProjectBase::setEMailTextKopie(Byte b) {
    if (IstLabel()) img_->neuRecLabel.EMailTextkopie = b;
}
Byte TdbProjectBase::EMailspeichernkeineMail() const { return IstLabel() ? img_->neuRecLabel.emailspeichernkeineMail : Byte(0); }
void TdbProjectBase::setEMailspeichernkeineMail(Byte b) {
    if (IstLabel()) img_->neuRecLabel.emailspeichernkeineMail = b;
}
Byte TdbProjectBase::EMailgroesse() const { return IstLabel() ? img_->neuRecLabel.emailgroesse : Byte(0); }
void TdbProjectBase::setEMailGroesse(Byte b) {
    if (IstLabel()) img_->neuRecLabel.emailgroesse = b;
}
Byte TdbProjectBase::ausricht() const { return IstLabel() ? img_->neuRecLabel.ausricht : Byte(0); }
void TdbProjectBase::setausricht(Byte b) {
    if (IstLabel()) img_->neuRecLabel.ausricht = b;
}
bool TdbProjectBase::BestaetigungJeder() const { return IstLabel() && img_->neuRecLabel.druckeinzel != 0; }
void TdbProjectBase::setBestaetigungJeder(bool b) {
    if (IstLabel()) img_->neuRecLabel.druckeinzel = b ? 1 : 0;
}
bool TdbProjectBase::BestaetigungErster() const { return IstLabel() && img_->neuRecLabel.druckeinzel1 != 0; }
void TdbProjectBase::setBestaetigungErster(bool b) {
    if (IstLabel()) img_->neuRecLabel.druckeinzel1 = b ? 1 : 0;
}
bool TdbProjectBase::druckorient() const { return IstLabel() && img_->neuRecLabel.druckorient != 0; }
void TdbProjectBase::setdruckorient(bool b) {
    if (IstLabel()) img_->neuRecLabel.druckorient = b ? 1 : 0;
}
bool TdbProjectBase::benutzerformat() const { return IstLabel() && img_->neuRecLabel.benutzerformat != 0; }
void TdbProjectBase::setbenutzerformat(bool b) {
    if (IstLabel()) img_->neuRecLabel.benutzerformat = b ? 1 : 0;
}
bool TdbProjectBase::nts3kompatibel() const { return IstLabel() && img_->neuRecLabel.nhl3kompatibel != 0; }
void TdbProjectBase::setnts3kompatibel(bool b) {
    if (IstLabel()) img_->neuRecLabel.nhl3kompatibel = b ? 1 : 0;
}
bool TdbProjectBase::nichtanzeigen() const { return IstLabel() && img_->neuRecLabel.nichtanzeigen != 0; }
void TdbProjectBase::setnichtanzeigen(bool b) {
    if (IstLabel()) img_->neuRecLabel.nichtanzeigen = b ? 1 : 0;
}
bool TdbProjectBase::einedruckdatei() const { return IstLabel() && img_->neuRecLabel.einedruckdatei != 0; }
void TdbProjectBase::seteinedruckdatei(bool b) {
    if (IstLabel()) img_->neuRecLabel.einedruckdatei = b ? 1 : 0;
}
std::int16_t TdbProjectBase::druckqualitaet() const { return IstLabel() ? std::int16_t(img_->neuRecLabel.druckqualitaet) : std::int16_t(0); }
void TdbProjectBase::setdruckqualitaet(Integer i) {
    if (IstLabel()) img_->neuRecLabel.druckqualitaet = std::int16_t(std::uint16_t(i & 0xFFFF));
}
std::int16_t TdbProjectBase::papiergroesse() const { return IstLabel() ? std::int16_t(img_->neuRecLabel.papiergroesse) : std::int16_t(0); }
void TdbProjectBase::setpapiergroesse(Integer i) {
    if (IstLabel()) img_->neuRecLabel.papiergroesse = std::int16_t(std::uint16_t(i & 0xFFFF));
}
std::int16_t TdbProjectBase::schacht() const { return IstLabel() ? std::int16_t(img_->neuRecLabel.schacht) : std::int16_t(0); }
void TdbProjectBase::setschacht(Integer i) {
    if (IstLabel()) img_->neuRecLabel.schacht = std::int16_t(std::uint16_t(i & 0xFFFF));
}
std::int16_t TdbProjectBase::yresolution() const { return IstLabel() ? std::int16_t(img_->neuRecLabel.yresolution) : std::int16_t(0); }
void TdbProjectBase::setyresolution(Integer i) {
    if (IstLabel()) img_->neuRecLabel.yresolution = std::int16_t(std::uint16_t(i & 0xFFFF));
}
double TdbProjectBase::vhoehe() const { return IstLabel() ? double(img_->neuRecLabel.vhoehe) : 0.0; }
void TdbProjectBase::setvhoehe(double d) {
    if (IstLabel()) img_->neuRecLabel.vhoehe = d;
}
double TdbProjectBase::vbreite() const { return IstLabel() ? double(img_->neuRecLabel.vbreite) : 0.0; }
void TdbProjectBase::setvbreite(double d) {
    if (IstLabel()) img_->neuRecLabel.vbreite = d;
}
std::int8_t TdbProjectBase::VersatzH() const { return IstLabel() ? img_->neuRecLabel.VersatzH_neu : std::int8_t(0); }
void TdbProjectBase::SetVersatzH(std::int8_t i) {
    if (IstLabel()) img_->neuRecLabel.VersatzH_neu = i;
}
std::int8_t TdbProjectBase::VersatzV() const { return IstLabel() ? img_->neuRecLabel.VersatzV_neu : std::int8_t(0); }
void TdbProjectBase::SetVersatzV(std::int8_t i) {
    if (IstLabel()) img_->neuRecLabel.VersatzV_neu = i;
}

String TdbProjectBase::drucker() const {
    return IstLabel() ? Txt(img_->neuRecLabel.drucker_) + Txt(img_->neuRecLabel.drucker2) : String();
}

void TdbProjectBase::setdrucker(const String& s) {
    if (!IstLabel()) return;
    SetTxt(img_->neuRecLabel.drucker_, s.substr(0, 15));
    SetTxt(img_->neuRecLabel.drucker2, s.size() > 15 ? s.substr(15, 14) : String());
}

void TdbProjectBase::getLBB(TLabelBlock& b) const {
    if (IstLabel() && +b != +img_->neuRecLabel.LBB) std::memcpy(b, img_->neuRecLabel.LBB, sizeof(TLabelBlock));
}

void TdbProjectBase::setLBB(const TLabelBlock& b) {
    if (IstLabel() && +b != +img_->neuRecLabel.LBB) std::memcpy(img_->neuRecLabel.LBB, b, sizeof(TLabelBlock));
}

void TdbProjectBase::clearLBB() {
    if (IstLabel()) std::memset(img_->neuRecLabel.LBB, 0, sizeof(TLabelBlock));
}
