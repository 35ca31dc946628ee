#include "settings/seite_weitere.h"

#include "platform/rtl/sysutils.h"
#include "settings/seiten_bau.h"
#include "ui/layout/layout_basis.h"

using kv::detail::TSeitenBau;

TEinstellungenKVFormWeitere::TEinstellungenKVFormWeitere(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormWeitere") {
    TSeitenBau b(this, PanelInhalt, 500);
    b.Abschnitt(u"Startseite", 6);
    checkzeigelbname = b.Box(u"checkzeigelbname", u"Name des aktivierten Zuvuzeves anzeigen", 32);
    checkzeigelbname->SetWidth(240);
    cfrageende = b.Box(u"cfrageende", u"Abfrage \"Programm beenden?\"", 32, 264);
    checkZeigeGlossan = b.Box(u"checkZeigeGlossan", u"Lexikon-Schalter auf der Startseite", 54);
    emehrfach = b.Box(u"emehrfach", u"Doppelaufruf erlauben", 54);
    emehrfach->SetWidth(240);
    b.Text(Uebersetze(u"(wenn mehrere Korvane- Programme in verschiedenen Ordnern sind)"), 264, 56, 236, 30,
           u"ldoppelaufruferklaerung");
    checkGlobusZeigen = b.Box(u"checkGlobusZeigen", u"auf Startseite Globus zeigen", 86);
    CheckGlobusAnimieren = b.Box(u"CheckGlobusAnimieren", u"Grayline im Globus im 10 min-Abstand aktualisieren", 108);
    CheckStartmitEditor = b.Box(u"CheckStartmitEditor", u"nach dem Start sofort in QSO-Eingabe wechseln", 130);
    checkbild = b.Box(u"checkbild", u"eigenes Bild:", 154);
    checkbild->SetWidth(150);
    checkbild->OnClick = [this](TObject*) { checkbildClick(); };
    checkbildordner = b.Box(u"checkbildordner", u"eigener Bildordner:", 176);
    checkbildordner->SetWidth(150);
    checkbildordner->OnClick = [this](TObject*) { checkbildordnerClick(); };
    btnSucheBild = b.Knopf(u"btnSucheBild", u"Durchsuchen...", 170, 160, 120);
    btnSucheBild->SetqkKind(bkSuche);
    btnSucheBild->OnClick = [this](TObject*) { btnSucheBildClick(); };
    lBildname = b.Text(u"Pfad+Name", 296, 166, 204, 18, u"lBildname");
    lBildname->SetAlignment(taRightJustify);

    b.Abschnitt(u"sonstige", 204);
    Label11 = b.Text(Uebersetze(u"Anzahl Frequenz-Nachkommastellen bei QSO-Eingabe:"), 16, 234, 330, 18, u"Label11");
    eNachkomma = b.Edit(u"eNachkomma", 350, 230, 40);
    eNachkomma->SetMaxLength(1);
    eNachkomma->OnKeyPress = [](TObject*, Char& k) {
        if (k >= 32 && !(k >= u'0' && k <= u'9')) k = 0;
    };
    RadioGrossKlein = Neu<TRadioGroup>(this, PanelInhalt, u"RadioGrossKlein");
    RadioGrossKlein->SetCaption(u"  Schreibweise von Name , QTH, DOK, LDK und IOTA  ");
    RadioGrossKlein->SetColumns(2);
    for (const char16_t* s : {u"gemischt (keine Änderung)", u"große Buchstaben", u"kleine Buchstaben",
                              u"1.Buchstabe groß,Rest klein", u"1.Buchst.groß, Rest gemischt"})
        RadioGrossKlein->Items().Add(Uebersetze(s));
    RadioGrossKlein->SetBounds(16, 258, 484, 82);
    eZahlrechts = b.Box(u"eZahlrechts", u"Zahlen in den QSO-Listen rechtsbündig", 346);
    checkcallinqso = b.Box(u"checkcallinqso", u"alle Call-Daten direkt im QSO speichern", 346);
    checkcallinqso->SetVisible(false);
    cMitNull = b.Box(u"cMitNull", u"Null mit Querstrich", 368);
    cNullzeit = b.Box(u"cNullzeit", u"00:00 im Log darstellen (statt Leerfeld)", 390);
    cDatumESC = b.Box(u"cDatumESC", u"QSO-Listen nach Datum  so sortieren, dass das neueste QSO oben erscheint", 412);
    cstartinfo = b.Box(u"cstartinfo", u"beim Programmstart wichtige Neuigkeiten anzeigen (wenn vorhanden)", 434);
    cBandgrenzenDL = b.Box(u"cBandgrenzenDL", u"Bandgrenzen lt. DL-Bandplan", 458);
    cBandgrenzenDL->SetWidth(220);
    cBandgrenzenDL->OnClick = [this](TObject*) { cBandgrenzenDLClick(); };
    cbBandgrenzenIARU = Neu<TComboBox>(this, PanelInhalt, u"cbBandgrenzenIARU");
    cbBandgrenzenIARU->SetStyle(csDropDownList);
    cbBandgrenzenIARU->SetHint(Uebersetze(u"Auswahl IARU-Region"));
    for (const char16_t* s : {u"IARU REGION 1 (Africa,Europe,Middle East, Northern Asia)", u"IARU REGION 2  (America)",
                              u"IARU REGION 3 3 (rest of Asia and the Pacific)"})
        cbBandgrenzenIARU->Items().Add(s);
    cbBandgrenzenIARU->SetBounds(240, 456, 260, 24);
    checkLE_hideminimiert = b.Box2(u"checkLE_hideminimiert",
                                  u"wenn beim Minimieren eines Fensters die minimierte Fensterleiste mitten im "
                                  u"Bildschirm liegt, dann diese unsichtbar machen",
                                  484);
}

void TEinstellungenKVFormWeitere::Fuelle(const TEinstellungenKVCtrlRec& R) {
    RadioGrossKlein->SetCaption(R.radiogrossklein_s);
    RadioGrossKlein->SetItemIndex(R.RadioGrossKlein_i);
    eNachkomma->SetText(IntToStr(R.eNachkomma_b));
    checkzeigelbname->SetChecked(R.checkzeigelbname_b);
    cfrageende->SetChecked(R.cfrageende_b);
    checkZeigeGlossan->SetChecked(R.checkzeigeglossan_b);
    checkZeigeGlossan->SetVisible(false);
    CheckGlobusAnimieren->SetChecked(R.checkGlobusAnimieren_b);
    CheckStartmitEditor->SetChecked(R.CheckStartmitEditor_b);
    lBildname->SetCaption(R.lbildname_s);
    checkbild->SetChecked(R.checkbild_b == 1);
    checkbildordner->SetChecked(R.checkbild_b == 2);
    checkcallinqso->SetChecked(R.checkCallInQSO_b);
    eZahlrechts->SetChecked(R.ezahlrechts_b);
    cMitNull->SetChecked(R.cmitnull_b);
    cNullzeit->SetChecked(R.cnullzeit_b);
    cDatumESC->SetChecked(R.cDatumESC_b);
    cstartinfo->SetChecked(R.cStartinfo_b);
    cBandgrenzenDL->SetChecked(R.cBandgrenzenIARU_b == 0);
    cBandgrenzenDLClick();
    cbBandgrenzenIARU->SetItemIndex(R.cBandgrenzenIARU_b >= 1 && R.cBandgrenzenIARU_b <= 3 ? R.cBandgrenzenIARU_b - 1
                                                                                          : -1);
    checkLE_hideminimiert->SetChecked(R.LE_hideminimiert_b);
    checkLE_hideminimiert->SetVisible(true);
    emehrfach->SetChecked(R.emehrfach_b);
    checkGlobusZeigen->SetChecked(R.checkGlobusZeigen_b);
}

void TEinstellungenKVFormWeitere::Lies(TEinstellungenKVCtrlRec& R) {
    R.RadioGrossKlein_i = RadioGrossKlein->ItemIndex();
    R.checkzeigelbname_b = checkzeigelbname->Checked();
    R.cfrageende_b = cfrageende->Checked();
    R.checkzeigeglossan_b = checkZeigeGlossan->Checked();
    R.checkGlobusAnimieren_b = CheckGlobusAnimieren->Checked();
    R.CheckStartmitEditor_b = CheckStartmitEditor->Checked();
    R.lbildname_s = lBildname->Caption();
    R.checkbild_b = checkbild->Checked() ? 1 : checkbildordner->Checked() ? 2 : 0;
    R.checkCallInQSO_b = checkcallinqso->Checked();
    R.ezahlrechts_b = eZahlrechts->Checked();
    R.cmitnull_b = cMitNull->Checked();
    R.cnullzeit_b = cNullzeit->Checked();
    R.cDatumESC_b = cDatumESC->Checked();
    R.cStartinfo_b = cstartinfo->Checked();
    R.LE_hideminimiert_b = checkLE_hideminimiert->Checked();
    R.emehrfach_b = emehrfach->Checked();
    R.checkGlobusZeigen_b = checkGlobusZeigen->Checked();
    const Integer n = StrToIntDef(Trim(eNachkomma->Text()), R.eNachkomma_b);
    R.eNachkomma_b = static_cast<Byte>(n < 0 || n > 9 ? R.eNachkomma_b : n);
    R.cBandgrenzenIARU_b = cBandgrenzenDL->Checked() ? 0 : static_cast<Byte>(cbBandgrenzenIARU->ItemIndex() + 1);
}

void TEinstellungenKVFormWeitere::checkbildClick() {
    if (checkbild->Checked()) checkbildordner->SetChecked(false);
}

void TEinstellungenKVFormWeitere::checkbildordnerClick() {
    if (checkbildordner->Checked()) checkbild->SetChecked(false);
}

void TEinstellungenKVFormWeitere::cBandgrenzenDLClick() { cbBandgrenzenIARU->SetVisible(!cBandgrenzenDL->Checked()); }

void TEinstellungenKVFormWeitere::btnSucheBildClick() {
    if (AOwner_) LayoutObjekt().AusForm(AOwner_, nullptr);
    struct TEnde {
        TEinstellungenKVForm* f;
        ~TEnde() {
            if (f) LayoutObjekt().InForm(f, nullptr);
        }
    } ende{AOwner_};
    String name = lBildname->Caption();
    if (Ctrl()) Ctrl()->HoleBild(name, checkbildordner->Checked());
    lBildname->SetCaption(name);
}
