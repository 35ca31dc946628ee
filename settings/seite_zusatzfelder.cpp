#include "settings/seite_zusatzfelder.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/panels.h"
#include "settings/seite_bau.h"
#include "ui/layout/layout_basis.h"

#include <cmath>

using namespace kv::detail;

namespace {

constexpr Integer kZeile = 22, kLetzte = 25;

bool Unbenannt(const String& name, const char16_t* art, Integer k) {
    return name.empty() || name == art + IntToStr(k);
}

Integer Gerundet(double v) { return Integer(std::nearbyint(v)); }

void Spalten(TGridPanel* g, std::initializer_list<Integer> breiten) {
    TCellCollection& c = g->ColumnCollection();
    c.BeginUpdate();
    c.Clear();
    for (Integer b : breiten) {
        TCellItem* i = c.Add();
        i->SetSizeStyle(ssAbsolute);
        i->SetValue(b);
    }
    c.EndUpdate();
}

void Zeilen(TGridPanel* g, Integer hoehe) {
    TCellCollection& r = g->RowCollection();
    r.BeginUpdate();
    r.Clear();
    for (Integer i = 0; i < 11; ++i) {
        TCellItem* z = r.Add();
        z->SetSizeStyle(ssAbsolute);
        z->SetValue(i < 10 ? hoehe : kLetzte);
    }
    r.EndUpdate();
}

void Setze(TGridPanel* g, Integer zeile, double hoehe) { g->RowCollection().Items(zeile)->SetValue(hoehe); }

}  // namespace

TEinstellungenKVFormZusatzfelder::TEinstellungenKVFormZusatzfelder(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormZusatzfelder") {
    TPanel* p = PanelInhalt;
    const Integer links = 360, rechts = 150, xr = 16 + links + 8;
    const Integer zeile = Wert2ScreenX(kZeile, eFontFaktorHeight);

    auto kopfzeile = [&](TWinControl* parent, Integer y, const char16_t* letzte) {
        const Integer xs[5] = {0, 30, 140, 174, 266};
        const char16_t* t[5] = {u"Feld", u"Name", u"zeigen", u"Schreibw.", letzte};
        for (Integer i = 0; i < 5; ++i) SeitenLabel(this, parent, Uebersetze(t[i]), 16 + xs[i], y)->Font().SetStyle(fsBold);
    };
    auto baueZeilen = [&](TGridPanel* g, std::array<TZeile, 10>& zeilen, const char16_t* art) {
        const bool istL = art[0] == u'L';
        g->BeginUpdate();
        for (Integer k = 1; k <= 10; ++k) {
            TZeile& z = zeilen[std::size_t(k - 1)];
            const String n = art + IntToStr(k);
            Integer spalte = 0;
            auto setze = [&](TControl* c) {
                g->ControlCollection().AddControl(c, spalte++, k - 1);
                c->SetAlign(alClient);
            };
            z.label = SeitenLabel(this, nullptr, n, 0, 0, 0, 0, u"l" + n);
            setze(z.label);
            z.name = Neu<TEdit>(this, nullptr, u"e" + n);
            z.name->SetText(String());
            z.name->SetMaxLength(24);
            setze(z.name);
            z.vis = Neu<TCheckBox>(this, nullptr, u"e" + n + u"vis");
            z.vis->SetCaption(String());
            setze(z.vis);
            z.schreibweise = Neu<TComboBox>(this, nullptr, u"c" + n);
            z.schreibweise->SetStyle(csDropDownList);
            for (const char16_t* s : {u"wie Eingabe", u"Großbuchstaben", u"Kleinbuchstaben", u"1.Buchst.groß"})
                z.schreibweise->Items().Add(Uebersetze(s));
            setze(z.schreibweise);
            z.doc = Neu<TCheckBox>(this, nullptr, u"e" + n + u"doc");
            z.doc->SetCaption(String());
            z.doc->OnClick = [this, c = z.doc](TObject*) { eL1docClick(c); };
            setze(z.doc);
            z.link = Neu<TCheckBox>(this, nullptr, u"e" + n + u"link");
            z.link->SetCaption(String());
            z.link->OnClick = [this, c = z.link](TObject*) { eL1docClick(c); };
            setze(z.link);
            if (istL) {
                z.liste = Neu<TqkBitBtn>(this, nullptr, u"btn" + n + u"Liste");
                z.liste->SetCaption(u">");
                z.liste->OnClick = [this, k](TObject*) { btnL1ListeClick(k); };
                setze(z.liste);
                z.autoliste = Neu<TCheckBox>(this, nullptr, u"e" + n + u"auto");
                z.autoliste->SetCaption(String());
                setze(z.autoliste);
            } else {
                z.email = Neu<TRadioButton>(this, nullptr, u"e" + n + u"email");
                z.email->SetCaption(String());
                setze(z.email);
            }
        }
        g->EndUpdate();
    };

    SeitenKopf(this, p, Uebersetze(u"weitere Call- und Mitgliedschaftsfelder"), 8, 6, links + 8);
    kopfzeile(p, 32, u"Doc / Link / Liste / auto");
    GridPanelL = Neu<TGridPanel>(this, p, u"GridPanelL");
    GridPanelL->SetBevelOuter(bvNone);
    GridPanelL->SetCaption(String());
    GridPanelL->SetBounds(16, 50, links, 10 * zeile + Wert2ScreenX(6, eFontFaktorHeight));
    Spalten(GridPanelL, {30, 110, 34, 92, 22, 22, 26, 22});
    Zeilen(GridPanelL, zeile);
    baueZeilen(GridPanelL, L, u"L");
    lmehrLFelder = SeitenLabel(this, nullptr, Uebersetze(u"+ mehr Felder"), 0, 0, 0, 0, u"lmehrLFelder");
    lmehrLFelder->Font().SetColor(clBlue);
    lmehrLFelder->SetCursor(crHandPoint);
    lmehrLFelder->OnClick = [this](TObject*) { lmehrLFelderClick(); };
    GridPanelL->ControlCollection().AddControl(lmehrLFelder, 1, 10)->SetColumnSpan(3);

    const Integer ym = GridPanelL->Top() + GridPanelL->Height() + 6;
    SeitenKopf(this, p, Uebersetze(u"frei definierbare Zuvuzevfelder"), 8, ym, links + 8);
    kopfzeile(p, ym + 26, u"Doc / Link / EMail");
    ScrollBoxM = Neu<TScrollBox>(this, p, u"ScrollBoxM");
    ScrollBoxM->SetBounds(16, ym + 44, links + 4, 540 - (ym + 44));
    ScrollBoxM->HorzScrollBar().SetVisible(false);
    GridPanelM = Neu<TGridPanel>(this, ScrollBoxM, u"GridPanelM");
    GridPanelM->SetBevelOuter(bvNone);
    GridPanelM->SetCaption(String());
    GridPanelM->SetBounds(0, 0, links - 16, 10 * zeile + Wert2ScreenX(kLetzte, eFontFaktorHeight));
    Spalten(GridPanelM, {30, 110, 34, 92, 22, 22, 22});
    Zeilen(GridPanelM, zeile);
    baueZeilen(GridPanelM, M, u"M");
    TLabel* keine = SeitenLabel(this, nullptr, Uebersetze(u"keine:"), 0, 0, 0, 0, u"lkeineemail");
    keine->SetAlignment(taRightJustify);
    GridPanelM->ControlCollection().AddControl(keine, 4, 10)->SetColumnSpan(2);
    RadioButton6 = Neu<TRadioButton>(this, nullptr, u"RadioButton6");
    RadioButton6->SetCaption(String());
    GridPanelM->ControlCollection().AddControl(RadioButton6, 6, 10);
    lmehrMFelder = SeitenLabel(this, nullptr, Uebersetze(u"+ mehr Felder"), 0, 0, 0, 0, u"lmehrMFelder");
    lmehrMFelder->Font().SetColor(clBlue);
    lmehrMFelder->SetCursor(crHandPoint);
    lmehrMFelder->OnClick = [this](TObject*) { lmehrMFelderClick(); };
    GridPanelM->ControlCollection().AddControl(lmehrMFelder, 1, 10)->SetColumnSpan(3);

    // The explanations on the right.
    Integer y = 8;
    for (const char16_t* t :
         {u"Korvane enthält vordefinierte Mitgliedschaftsfelder für den QSO- Partner (z.B. AGCW, DIG) und  10 freie "
          u"Felder  M1 bis M10. Diesen Feldern kann hier eine Bezeichnung zugeordnet werden:",
          u"Korvane enthält 10 freie Zuvuzev- Felder, denen hier ein Name zugeordnet werden kann.",
          u"Bei Aktivierung der Optionsfelder \"Doc/Link\" wird der Inhalt der Felder L1 bis L6 bzw. M1 bis M6 in der "
          u"QSO-Eingabe als Dokument oder als Link betrachtet.",
          u"Werden über den Schalter \"Liste\" Einträge getätigt, wird diese Liste immer beim Feld zur Auswahl "
          u"vorgeschlagen. Ist \"auto\" aktiviert, dann speichert das Feld jede neue Eingabe als Listeneintrag.",
          u"Ein Mausklick auf den Schalter im Feld öffnet das Dokument oder den Link. Ein Dokument können Text-, Bild- "
          u"oder Filmdateien sein, ein Link können Internetseiten oder EMail-Adressen sein."}) {
        TLabel* l = SeitenLabel(this, p, Uebersetze(t), xr, y, rechts, 100);
        l->Font().SetColor(clNavy);
        l->Font().SetSize(8);
        y += 106;
    }

    SeiteFertig(*this);
    for (TZeile& z : M) z.vis->SetVisible(true);
    GridPanelM->SetParentColor(false);
    if (!LayoutObjekt().UseThemes()) {
        GridPanelM->SetStyleElements(0);
        GridPanelM->SetStyleName(u"Windows");
    }
    GridPanelM->SetColor(Setups().getLayout()->EingPanelColor_gc);
}

Integer TEinstellungenKVFormZusatzfelder::ZeilenHoehe(TGridPanel* g) {
    return Gerundet(g->RowCollection().Items(0)->Value());
}

bool TEinstellungenKVFormZusatzfelder::Einklappen(TGridPanel* g, const Arr1<String, 10>& namen, const char16_t* art) {
    Setze(g, 9, 0);
    Integer k = 9;
    while (k >= 4 && Unbenannt(namen[std::size_t(k)], art, k)) {
        Setze(g, k - 1, 0);
        --k;
    }
    if (k >= 4) return false;
    const Integer h = Gerundet(ZeilenHoehe(g) * 1.3);
    Setze(g, 1, h);
    Setze(g, 2, h);
    return true;
}

void TEinstellungenKVFormZusatzfelder::Fuelle(const TEinstellungenKVCtrlRec& R) {
    for (std::size_t k = 1; k <= 10; ++k) {
        TZeile& l = L[k - 1];
        TZeile& m = M[k - 1];
        m.name->SetText(R.eM_s[k]);
        m.vis->SetChecked(R.eMvis_b[k]);
        l.name->SetText(R.eL_s[k]);
        l.vis->SetChecked(R.eLvis_b[k]);
        l.schreibweise->SetItemIndex(R.cL_i[k]);
        m.schreibweise->SetItemIndex(R.cM_i[k]);
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        L[k - 1].doc->SetChecked(R.eLdoc_b[k]);
        L[k - 1].link->SetEnabled(R.eLlink_e[k]);
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        L[k - 1].link->SetChecked(R.eLlink_b[k]);
        L[k - 1].doc->SetEnabled(R.eLdoc_e[k]);
    }
    for (std::size_t k = 1; k <= 10; ++k) L[k - 1].autoliste->SetChecked(R.eLauto_b[k]);
    for (std::size_t k = 1; k <= 10; ++k) {
        M[k - 1].doc->SetChecked(R.eMdoc_b[k]);
        M[k - 1].link->SetEnabled(R.eMlink_e[k]);
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        M[k - 1].link->SetChecked(R.eMlink_b[k]);
        M[k - 1].doc->SetEnabled(R.eMdoc_e[k]);
    }
    RadioButton6->SetChecked(R.eMEMail_i == 0);
    for (Integer k = 1; k <= 10; ++k)
        if (R.eMEMail_i == EMailCode(k)) M[std::size_t(k - 1)].email->SetChecked(true);

    const Integer zeile = Wert2ScreenX(kZeile, eFontFaktorHeight);
    const bool neu = KV7Fkt(eKV7FktLayout);
    // Every load starts from the full rows: "+ mehr Felder" of an earlier load is undone.
    GridPanelM->BeginUpdate();
    for (Integer i = 0; i < 10; ++i) Setze(GridPanelM, i, zeile);
    if (neu && Unbenannt(R.eM_s[10], u"M", 10)) {
        Einklappen(GridPanelM, R.eM_s, u"M");
        lmehrMFelder->SetVisible(true);
    } else {
        lmehrMFelder->SetVisible(false);
    }
    GridPanelM->EndUpdate();

    GridPanelL->BeginUpdate();
    for (Integer i = 0; i < 10; ++i) Setze(GridPanelL, i, zeile);
    GridPanelL->SetHeight(10 * ZeilenHoehe(GridPanelL) + Wert2ScreenX(6, eFontFaktorHeight));
    if (neu && Unbenannt(R.eL_s[10], u"L", 10)) {
        Einklappen(GridPanelL, R.eL_s, u"L");
        Setze(GridPanelL, 10, ZeilenHoehe(GridPanelL) + Wert2ScreenX(6, eFontFaktorHeight));
        lmehrLFelder->SetVisible(true);
    } else {
        Setze(GridPanelL, 10, 0);
        lmehrLFelder->SetVisible(false);
    }
    GridPanelL->EndUpdate();
}

void TEinstellungenKVFormZusatzfelder::Lies(TEinstellungenKVCtrlRec& R) {
    for (std::size_t k = 1; k <= 10; ++k) {
        R.eL_s[k] = L[k - 1].name->Text();
        R.eM_s[k] = M[k - 1].name->Text();
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        R.eLvis_b[k] = L[k - 1].vis->Checked();
        R.eMvis_b[k] = M[k - 1].vis->Checked();
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        R.cL_i[k] = L[k - 1].schreibweise->ItemIndex();
        R.cM_i[k] = M[k - 1].schreibweise->ItemIndex();
    }
    for (std::size_t k = 1; k <= 10; ++k) {
        R.eLdoc_b[k] = L[k - 1].doc->Checked();
        R.eMdoc_b[k] = M[k - 1].doc->Checked();
        R.eLlink_b[k] = L[k - 1].link->Checked();
        R.eMlink_b[k] = M[k - 1].link->Checked();
        R.eLauto_b[k] = L[k - 1].autoliste->Checked();
    }
    R.eMEMail_i = 0;
    for (Integer k = 1; k <= 10; ++k)
        if (M[std::size_t(k - 1)].email->Checked()) R.eMEMail_i = EMailCode(k);
}

void TEinstellungenKVFormZusatzfelder::btnL1ListeClick(Integer k) {
    if (TEinstellungenKVCtrlProgramm* c = Ctrl()) c->EditiereLListe(static_cast<Byte>(k));
}

void TEinstellungenKVFormZusatzfelder::eL1docClick(TCheckBox* box) {
    if (!Dateninit || inDateninform) return;
    for (auto* zeilen : {&L, &M})
        for (TZeile& z : *zeilen) {
            if (box == z.doc) z.link->SetEnabled(!box->Checked());
            else if (box == z.link) z.doc->SetEnabled(!box->Checked());
        }
}

void TEinstellungenKVFormZusatzfelder::lmehrLFelderClick() {
    GridPanelL->BeginUpdate();
    const Integer h = ZeilenHoehe(GridPanelL);
    for (Integer i = 1; i < 10; ++i) Setze(GridPanelL, i, h);
    Setze(GridPanelL, 10, 0);
    lmehrLFelder->SetVisible(false);
    GridPanelL->EndUpdate();
}

void TEinstellungenKVFormZusatzfelder::lmehrMFelderClick() {
    GridPanelM->BeginUpdate();
    const Integer h = ZeilenHoehe(GridPanelM);
    for (Integer i = 1; i < 10; ++i) Setze(GridPanelM, i, h);
    lmehrMFelder->SetVisible(false);
    GridPanelM->EndUpdate();
}
