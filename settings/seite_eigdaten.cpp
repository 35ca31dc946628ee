/*
 * Builds the settings page for the operator's own data in code and carries its texts to and from
 * the settings record. The constructor creates the controls, Fuelle copies the record into them
 * and Lies copies them back, so a new field has to be added in all three places. The locator is
 * the exception: it is filled but not read back. The numbered fields sit in arrays counted from 0
 * here, while the record counts them from 1.
 */
#include "settings/seite_eigdaten.h"

#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "settings/seite_bau.h"

using namespace kv::detail;

TEinstellungenKVFormEigDaten::TEinstellungenKVFormEigDaten(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormEigDaten") {
    TPanel* p = PanelInhalt;
    const Integer b = 510;
    SeitenKopf(this, p, Uebersetze(u"persönliche Daten"), 8, 8, b);
    SeitenLabel(this, p,
                Uebersetze(u"Unter <Extras - QSL-Label> kann man Label gestalten oder vorgefertigte Vorlagen nutzen. "
                           u"Diese enthalten Platzhalter für die folgenden Angaben. Beim Ausdruck werden statt der "
                           u"Platzhalter gedruckt.  Auch das Diplommodul nutzt diese Angaben für GCR-Listen."),
                16, 36, b - 16, 48);
    // Two columns of labelled edits.
    auto feld = [&](const char16_t* name, const String& text, Integer spalte, Integer zeile, TLabel** label = nullptr) {
        // The grid starts at 16, 96 and steps 256 across and 26 down. eITU in column 0, row 9 gets
        // x = 16 and y = 96 + 9 * 26 = 330, with its edit at x = 104. Two fields given the same
        // cell would cover each other.
        const Integer x = 16 + spalte * 256, y = 96 + zeile * 26;
        TLabel* l = SeitenLabel(this, p, text, x, y + 3);
        auto* e = Neu<TEdit>(this, p, name);
        e->SetText(String());
        e->SetBounds(x + 88, y, 156, 22);
        l->SetFocusControl(e);
        // Only the locator asks for its label, because that label is hidden further down together
        // with its edit.
        if (label) *label = l;
        return e;
    };
    // The two buttons take the place of column 0, row 0: 104 is the edit position 16 + 88. The
    // edits of that column therefore start at row 1.
    cyl = Neu<TRadioButton>(this, p, u"cyl");
    cyl->SetCaption(Uebersetze(u"YL"));
    cyl->SetBounds(104, 96, 60, 20);
    com = Neu<TRadioButton>(this, p, u"com");
    com->SetCaption(Uebersetze(u"OM"));
    com->SetBounds(170, 96, 60, 20);
    eSWLNr = feld(u"eSWLNr", Uebersetze(u"SWL-Nr"), 1, 0);
    eSWLNr->SetCharCase(ecUpperCase);
    eVorname = feld(u"eVorname", Uebersetze(u"Vorname"), 0, 1);
    eName = feld(u"eName", Uebersetze(u"Name"), 0, 2);
    eStrasse = feld(u"eStrasse", Uebersetze(u"Straße"), 0, 3);
    eOrt = feld(u"eOrt", Uebersetze(u"Ort"), 0, 4);
    eLand = feld(u"eLand", Uebersetze(u"Land"), 0, 5);
    eDOK = feld(u"eDOK", Uebersetze(u"DOK"), 0, 6);
    eLocator = feld(u"eLocator", Uebersetze(u"Locator"), 0, 7, &lLocator);
    eWAZ = feld(u"eWAZ", Uebersetze(u"WAZ Zone"), 0, 8);
    eITU = feld(u"eITU", Uebersetze(u"ITU Zone"), 0, 9);
    eEMail = feld(u"eEMail", Uebersetze(u"E-Mail"), 0, 10);
    eInternet = feld(u"eInternet", Uebersetze(u"Internet"), 0, 11);
    eQSLManager = feld(u"eQSLManager", Uebersetze(u"QSL-Manager"), 0, 12);
    // The names differ in upper and lower case, so they are listed instead of being built from the
    // number.
    const char16_t* excall[4] = {u"eExCall1", u"eExcall2", u"eExcall3", u"eExCall4"};
    for (Integer i = 0; i < 4; ++i)
        eExCall[std::size_t(i)] = feld(excall[i], Uebersetze(u"ExCall") + u" " + IntToStr(i + 1), 1, 1 + i);
    // Column 1 is shared out by rows: ExCall has 1 to 4, Mitglied 5 to 9, Station 10 to 12. A
    // longer block would run into the next one.
    for (Integer i = 0; i < 5; ++i)
        eMitglied[std::size_t(i)] =
            feld((u"eMitglied" + IntToStr(i + 1)).c_str(), Uebersetze(u"Mitglied") + u" " + IntToStr(i + 1), 1, 5 + i);
    for (Integer i = 0; i < 3; ++i)
        eStation[std::size_t(i)] =
            feld((u"eStation" + IntToStr(i + 1)).c_str(), Uebersetze(u"Station") + u" " + IntToStr(i + 1), 1, 10 + i);
    // The locator is the general page's: here it is shown only.
    eLocator->SetVisible(false);
    lLocator->SetVisible(false);
    SeiteFertig(*this);
}

void TEinstellungenKVFormEigDaten::Fuelle(const TEinstellungenKVCtrlRec& R) {
    eSWLNr->SetText(R.eSWLNr_s);
    eVorname->SetText(R.eVName_s);
    eName->SetText(R.eNName_s);
    eStrasse->SetText(R.eStrasse_s);
    eOrt->SetText(R.eOrt_s);
    eLand->SetText(R.eLand_s);
    eDOK->SetText(R.eDOK_s);
    eWAZ->SetText(R.eWAZ_s);
    eITU->SetText(R.eITU_s);
    eEMail->SetText(R.eEMail_s);
    eInternet->SetText(R.eInternet_s);
    eQSLManager->SetText(R.eQSLManager_s);
    // eExCall[0] shows eExCall_s[1] and eStation[2] shows eStation_s[3]; entry 0 of these record
    // arrays is not touched.
    for (std::size_t i = 0; i < 4; ++i) eExCall[i]->SetText(R.eExCall_s[i + 1]);
    for (std::size_t i = 0; i < 5; ++i) eMitglied[i]->SetText(R.eMitglied_s[i + 1]);
    for (std::size_t i = 0; i < 3; ++i) eStation[i]->SetText(R.eStation_s[i + 1]);
    // A value other than 1 or 2 leaves both buttons unticked.
    cyl->SetChecked(R.cylom_b == 1);
    com->SetChecked(R.cylom_b == 2);
    eLocator->SetText(R.eEigLoc_s);
}

// eEigLoc_s is not written, so the locator already in R outlasts a save of this page.
void TEinstellungenKVFormEigDaten::Lies(TEinstellungenKVCtrlRec& R) {
    R.eSWLNr_s = eSWLNr->Text();
    R.eVName_s = eVorname->Text();
    R.eNName_s = eName->Text();
    R.eStrasse_s = eStrasse->Text();
    R.eOrt_s = eOrt->Text();
    R.eLand_s = eLand->Text();
    R.eDOK_s = eDOK->Text();
    R.eWAZ_s = eWAZ->Text();
    R.eITU_s = eITU->Text();
    R.eEMail_s = eEMail->Text();
    R.eInternet_s = eInternet->Text();
    R.eQSLManager_s = eQSLManager->Text();
    for (std::size_t i = 0; i < 4; ++i) R.eExCall_s[i + 1] = eExCall[i]->Text();
    for (std::size_t i = 0; i < 5; ++i) R.eMitglied_s[i + 1] = eMitglied[i]->Text();
    for (std::size_t i = 0; i < 3; ++i) R.eStation_s[i + 1] = eStation[i]->Text();
    // With neither button ticked, cylom_b keeps the value that R came with.
    if (cyl->Checked()) R.cylom_b = 1;
    else if (com->Checked()) R.cylom_b = 2;
}
