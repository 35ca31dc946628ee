#include "settings/seite_tessaro.h"

#include "settings/seiten_bau.h"
#include "ui/layout/layout_basis.h"

using kv::detail::TSeitenBau;

TEinstellungenKVFormProgrammSeite::TEinstellungenKVFormProgrammSeite(TEinstellungenKVForm* AOwner, const TAngabe& a)
    : TEinstellungenKVSeite(AOwner, a.klasse) {
    TSeitenBau k(this, PanelInhalt, 500);
    k.Abschnitt(a.kopf, 6);
    Panel1 = Neu<TPanel>(this, PanelInhalt, u"Panel1");
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetCaption(String());
    Panel1->SetBounds(8, 34, 500, 440);
    TSeitenBau b(this, Panel1, 490);
    b.Text(Uebersetze(a.untertitel), 8, 0, 480, 18);
    Integer y = 26;
    for (const char16_t* t : a.texte) {
        b.Text(Uebersetze(t), 8, y, 480, 50);
        y += 56;
    }
    eNutze = b.Box(a.nutzeName, a.nutze, y + 10, 8);
    eNutze->Font().SetStyle(fsBold);
    b.Text(Uebersetze(u"(Programme verbinden)"), 300, y + 12, 180, 18);
    b.Text(Uebersetze(a.pfad), 8, y + 44, 130, 18);
    lPfad = b.Text(Uebersetze(u"keine Angabe"), 140, y + 44, 200, 18, a.pfadName);
    btnSuche = b.Knopf(a.knopfName, u"Durchsuchen ...", 350, y + 38, 140);
    btnSuche->SetqkKind(bkSuche);
    btnSuche->OnClick = [this](TObject*) { btnSucheClick(); };
    eNutze->SetChecked(false);
    eNutze->SetEnabled(false);
    btnSuche->SetEnabled(false);
    PanelInhalt->OnResize = [this](TObject*) { PanelInhaltResize(); };
}

void TEinstellungenKVFormProgrammSeite::Fuelle(const TEinstellungenKVCtrlRec& R) {
    lPfad->SetCaption(Ordner(R));
    TEinstellungenKVCtrlRec r = R;
    eNutze->SetChecked(Nutze(r));
    eNutze->SetChecked(false);
    eNutze->SetEnabled(false);
    btnSuche->SetEnabled(false);
}

void TEinstellungenKVFormProgrammSeite::Lies(TEinstellungenKVCtrlRec& R) { Nutze(R) = eNutze->Checked(); }

void TEinstellungenKVFormProgrammSeite::btnSucheClick() {
    if (AOwner_) LayoutObjekt().AusForm(AOwner_, nullptr);
    struct TEnde {
        TEinstellungenKVForm* f;
        ~TEnde() {
            if (f) LayoutObjekt().InForm(f, nullptr);
        }
    } ende{AOwner_};
    String pfad;
    if (Auswaehlen(pfad)) lPfad->SetCaption(pfad);
}

void TEinstellungenKVFormProgrammSeite::PanelInhaltResize() {
    Panel1->SetLeft((PanelInhalt->Width() - Panel1->Width()) / 2);
}

TEinstellungenKVFormTS::TEinstellungenKVFormTS(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVFormProgrammSeite(
          AOwner, {u"TEinstellungenKVFormTS",
                   u"Zugriff auf Tessaro",
                   u"(Labeldruckprogramm für Amateurfunk)",
                   u"Tessaro - Daten nutzen",
                   u"Pfad tessaro.exe :",
                   u"eTessaro",
                   u"lTessaro",
                   u"btnTessaro",
                   {u"Die grundlegenden Label-Funktionen sind bereits Teil von Korvane.",
                    u"Mit Tessaro verbunden setzt Korvane auch Fotos, Grafiken und Funksymbole auf Labels und Karten.",
                    u"Korvane nutzt dann die genauere Platzierung und die breitere Druckerunterstützung von Tessaro, "
                    u"Labeldrucker eingeschlossen."}}) {}

bool TEinstellungenKVFormTS::Auswaehlen(String& pfad) { return Ctrl() && Ctrl()->TessaroAuswaehlen(pfad); }
