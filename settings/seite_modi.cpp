/*
 * Builds and runs a settings page on which thirteen mode groups are listed one per row, each with
 * its individual modes and its parent group. The constructor creates the rows from fixed tables,
 * and the texts and list choices come from the program controller through ZeigeModi. The edit
 * buttons call a controller dialog and then ZeigeModi again, so the page shows what the controller
 * holds afterwards. The choices in the parent group lists go the other way, through Lies into the
 * settings record. The group number 1 to 13 ties tables, controls and controller calls together,
 * and it differs from the position on the page.
 */
#include "settings/seite_modi.h"

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "settings/seite_bau.h"
#include "tables/ref/mode_table.h"
#include "ui/layout/layout_basis.h"

using namespace kv::detail;

namespace {

// The rows in their order (group number 1..13 is the index + 1): shown group, fixed parent group.
struct TModiZeile {
    // Name given to the control that shows the group, not a text the user sees.
    const char16_t* label;
    const char16_t* gruppe;  // empty: shown from the mode object
    // Control name of the label that lists the group's individual modes; its text is set in
    // ZeigeModi.
    const char16_t* einzel;
    const char16_t* ober;    // empty: chosen in a list
};
// Rows on the page: CW, SSB, AM, FM, RTTY, AMTOR, PAKTOR, FAX, ATV, SSTV, PSK, PKT, sonstige; the
// group numbers of the rows.
constexpr Integer kReihe[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 11};
// Indexed by group number minus 1, not by page row. Groups 5 to 10 have both gruppe and ober
// empty. The constructor picks their list by number, not by the empty text, so the two must stay
// in step.
constexpr TModiZeile kGruppen[13] = {
    {u"Label137", u"CW", u"lmodicw", u"CW"},         {u"Label138", u"SSB", u"lmodissb", u"Phone"},
    {u"Label139", u"AM", u"lmodiam", u"Phone"},      {u"Label140", u"FM", u"lmodifm", u"FM"},
    {u"Label141", u"", u"lmodirtty", u""},           {u"Label147", u"", u"lmodiamtor", u""},
    {u"Label148", u"", u"lModipactor", u""},         {u"Label149", u"", u"lmodifax", u""},
    {u"Label150", u"", u"lmodiatv", u""},            {u"Label151", u"", u"lmodisstv", u""},
    {u"Label152", u"sonstige", u"lmodisat", u"Mixed"}, {u"Label153", u"PSK", u"lmodipsk", u"Digital"},
    {u"Label154", u"PKT", u"lmodipacket", u"Digital"},
};
// Control names of the fixed parent group labels, by group number minus 1. Empty for groups 5 to
// 10, which get a list in that column.
constexpr const char16_t* kOberLabel[13] = {u"Label238", u"Label239", u"Label245", u"Label244", u"", u"", u"",
                                            u"",         u"",         u"",         u"Label249", u"Label246", u"Label247"};
// Button names for groups 5 to 10, by group number minus 5; listen and listenNamen in the
// constructor use the same order.
constexpr const char16_t* kUmbenennen[6] = {u"btnNameRTTY", u"qkBitBtn2", u"qkBitBtn1",
                                            u"qkBitBtn3",   u"qkBitBtn5", u"qkBitBtn6"};
// Row height and top of the first row: row r starts at 92 + r * 28, so the last one (r = 12) is at
// 428.
constexpr Integer kZeile = 28, kY0 = 92;

}  // namespace

TEinstellungenKVFormModi::TEinstellungenKVFormModi(TEinstellungenKVForm* AOwner)
    : TEinstellungenKVSeite(AOwner, u"TEinstellungenKVFormModi") {
    // Creates the controls only. The names of groups 5 to 10, the individual modes and the list
    // selections stay empty until ZeigeModi runs.
    TPanel* p = PanelInhalt;
    // Right edge of the content; the widths of the last column, the separator lines and the
    // closing note are derived from it.
    const Integer b = 510;
    SeitenLabel(this, p, Uebersetze(u"Korvane enthält fest vorgegebene Modi, die hier erweitert werden können."), 16, 12,
                330, 34, u"Label136");
    qkBitBtn20 = Neu<TqkBitBtn>(this, p, u"qkBitBtn20");
    qkBitBtn20->SetqkKind(bkOption);
    // The "|" is replaced after translating, so a translated text needs it too if the caption is
    // to break into two lines.
    qkBitBtn20->SetCaption(StringReplace(Uebersetze(u"Tabelle bei|QSO-Eingabe..."), u"|", u"\n", rfReplaceAll));
    qkBitBtn20->SetBounds(360, 8, 150, 40);
    qkBitBtn20->OnClick = [this](TObject*) { qkBitBtn20Click(); };
    const Integer xs[5] = {16, 104, 144, 244, 300};
    const char16_t* koepfe[5] = {u"Gruppe", u"Name ändern", u"Ober- gruppe", u"Einzelmodi ändern", u"Einzelmodi"};
    const char16_t* kopfNamen[5] = {u"Label169", u"Label170", u"Label236", u"Label171", u"Label172"};
    for (Integer i = 0; i < 5; ++i)
        SeitenLabel(this, p, Uebersetze(koepfe[i]), xs[i], 56, i == 1 ? 40 : (i == 2 ? 90 : (i == 3 ? 56 : 100)), 32,
                    kopfNamen[i])
            ->Font()
            .SetStyle(fsBold);
    // Addresses of the list members, so the loop can store each new combo box by index. The order
    // must be that of groups 5 to 10, otherwise a list would show and store another group's
    // choice.
    TComboBox** listen[6] = {&cbModiRTTY, &cbModiAmtor, &cbModiPaktor, &cbModiFax, &cbModiATV, &cbModiSSTV};
    const char16_t* listenNamen[6] = {u"cbModiRTTY", u"cbModiAmtor", u"cbModiPaktor",
                                      u"cbModiFax",  u"cbModiATV",   u"cbModiSSTV"};
    for (Integer r = 0; r < 13; ++r) {
        // Position and group number part ways at the end: r = 10 gives group 12 (PSK) at y = 372,
        // and r = 12 gives group 11 (sonstige) at y = 428.
        const Integer nr = kReihe[r];
        const TModiZeile& z = kGruppen[nr - 1];
        const Integer y = kY0 + r * kZeile;
        TLabel* g = SeitenLabel(this, p, z.gruppe[0] ? Uebersetze(z.gruppe) : String(), xs[0], y + 5, 100, 18, z.label);
        g->Font().SetStyle(fsBold);
        g->Font().SetColor(clNavy);
        gruppe[std::size_t(nr - 1)] = g;
        // Groups 5 to 10 can be renamed and have a selectable parent group; the others show a
        // fixed one from kGruppen.
        if (nr >= 5 && nr <= 10) {
            auto* k = Neu<TqkBitBtn>(this, p, kUmbenennen[nr - 5]);
            k->SetqkKind(bkGAendern);
            k->SetCaption(String());
            k->SetHint(Uebersetze(u"Name der Gruppe ändern"));
            k->SetShowHint(true);
            k->SetBounds(xs[1], y + 2, 26, 22);
            // nr is captured by value because it lives only for this pass of the loop, while the
            // click comes later.
            k->OnClick = [this, nr](TObject*) { NameClick(nr); };
            umbenennen[std::size_t(nr - 5)] = k;
            auto* c = Neu<TComboBox>(this, p, listenNamen[nr - 5]);
            c->SetStyle(csDropDownList);
            // The order of the items is part of the stored setting, since Lies and ZeigeModi pass
            // the bare index: CW 0, Phone 1, Digital 2, Mixed 3.
            for (const char16_t* t : {u"CW", u"Phone", u"Digital", u"Mixed"}) c->Items().Add(Uebersetze(t));
            c->SetBounds(xs[2], y + 2, 92, 22);
            *listen[nr - 5] = c;
        } else {
            SeitenLabel(this, p, Uebersetze(z.ober), xs[2], y + 5, 90, 18, kOberLabel[nr - 1]);
        }
        // Yields qkBitBtn7 to qkBitBtn19, which keeps clear of the rename buttons' names and of
        // qkBitBtn20.
        auto* k = Neu<TqkBitBtn>(this, p, u"qkBitBtn" + IntToStr(6 + nr));
        k->SetqkKind(bkGAendern);
        k->SetCaption(String());
        k->SetHint(Uebersetze(u"Einzelmodi dieser Gruppe ändern"));
        k->SetShowHint(true);
        k->SetBounds(xs[3], y + 2, 26, 22);
        k->OnClick = [this, nr](TObject*) { ZusatzClick(nr); };
        zusatz[std::size_t(nr - 1)] = k;
        TLabel* e = SeitenLabel(this, p, String(), xs[4], y + 5, b - xs[4], 18, z.einzel);
        e->SetWordWrap(false);
        einzelmodi[std::size_t(nr - 1)] = e;
        auto* linie = Neu<TShape>(this, p);
        linie->Pen().SetColor(clSilver);
        linie->SetBounds(xs[0], y + kZeile - 1, b - xs[0], 1);
    }
    TLabel* hinweis = SeitenLabel(
        this, p, Uebersetze(u"Nach Änderungen sollte \"Zuvuzev - Datenabgleich\" aufgerufen werden (DXCC ohne Haken)"), 16,
        kY0 + 13 * kZeile + 8, b - 16, 34, u"Label251");
    hinweis->Font().SetColor(clNavy);
    SeiteFertig(*this);
    KnoepfeKV7ColorMain(*this);
}

// Fetches a fresh record from the controller and shows it. Without a controller the page stays as
// it is. The six lists are set as well, so after an edit dialog they show the controller's values,
// not what was selected on the page before.
void TEinstellungenKVFormModi::ZeigeModi() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    TEinstellungenKVCtrlRec r;
    c->GetModi(r);
    // The record's arrays count from 1, the control arrays from 0.
    for (std::size_t nr = 1; nr <= 13; ++nr) einzelmodi[nr - 1]->SetCaption(r.lModi_s[nr]);
    // The record numbers the renamable groups 1 to 6, and they are groups 5 to 10 here: i = 1
    // (RTTY) goes to gruppe[4], i = 6 (SSTV) to gruppe[9].
    for (std::size_t i = 1; i <= 6; ++i) gruppe[4 + i - 1]->SetCaption(r.lGruppe_s[i]);
    cbModiRTTY->SetItemIndex(r.cbModiRTTY_i);
    cbModiAmtor->SetItemIndex(r.cbModiAmtor_i);
    cbModiPaktor->SetItemIndex(r.cbModiPaktor_i);
    cbModiATV->SetItemIndex(r.cbModiATV_i);
    cbModiFax->SetItemIndex(r.cbModiFax_i);
    cbModiSSTV->SetItemIndex(r.cbModiSSTV_i);
}

// Ignores the record passed in, because ZeigeModi gets its own from the controller.
void TEinstellungenKVFormModi::Fuelle(const TEinstellungenKVCtrlRec&) {
    ZeigeModi();
    // Finds the separator lines by type among the panel's direct children and puts them back to
    // one pixel, whatever height or pen width they had by then.
    for (Integer i = 0; i < PanelInhalt->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TShape*>(PanelInhalt->Controls(i))) {
            s->SetHeight(1);
            s->Pen().SetWidth(1);
        }
}

// On the early return the six fields of R keep what the caller had in them. A list without a
// selection delivers -1.
void TEinstellungenKVFormModi::Lies(TEinstellungenKVCtrlRec& R) {
    // A page made in the background or in an earlier run shows what the groups are; its lists
    // would store "Mixed" for FM and FT8/FT4 groups nobody chose. Only a page shown in this run
    // writes its choice.
    if (AOwner_ && !AOwner_->Gezeigt(eSeiteModi)) return;
    R.cbModiRTTY_i = cbModiRTTY->ItemIndex();
    R.cbModiAmtor_i = cbModiAmtor->ItemIndex();
    R.cbModiPaktor_i = cbModiPaktor->ItemIndex();
    R.cbModiATV_i = cbModiATV->ItemIndex();
    R.cbModiFax_i = cbModiFax->ItemIndex();
    R.cbModiSSTV_i = cbModiSSTV->ItemIndex();
}

// Opens the rename dialog for groups 5 to 10, the only ones with such a button. Any other number
// returns without refreshing the page.
void TEinstellungenKVFormModi::NameClick(Integer nr) {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    switch (nr) {
    case 5: c->EditModegruppeRTTY(); break;
    case 6: c->EditModegruppeAMTOR(); break;
    case 7: c->EditModegruppePactor(); break;
    case 8: c->EditModegruppeFAX(); break;
    case 9: c->EditModegruppeATV(); break;
    case 10: c->EditModegruppeSSTV(); break;
    default: return;
    }
    ZeigeModi();
}

void TEinstellungenKVFormModi::ZusatzClick(Integer nr) {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    // The range check lets the default branch below stand for group 13 alone and keeps the cast to
    // Byte lossless.
    if (!c || nr < 1 || nr > 13) return;
    const ToModi& m = Modi();
    String name;
    switch (nr) {
    case 1: name = Uebersetze(u"CW"); break;
    case 2: name = Uebersetze(u"SSB"); break;
    case 3: name = Uebersetze(u"AM"); break;
    case 4: name = Uebersetze(u"FM"); break;
    // Groups 5 to 10 can be renamed, so their names are read from the mode table at each click,
    // while the remaining groups have fixed, translated names.
    case 5: name = m.getModeRTTY(); break;
    case 6: name = m.getModeAMTOR(); break;
    case 7: name = m.getModePactor(); break;
    case 8: name = m.getModeFAX(); break;
    case 9: name = m.getModeATV(); break;
    case 10: name = m.getModeSSTV(); break;
    case 11: name = Uebersetze(u"sonstige"); break;
    case 12: name = Uebersetze(u"PSK"); break;
    default: name = Uebersetze(u"PACKET"); break;
    }
    c->InputModeZus(static_cast<Byte>(nr), name);
    ZeigeModi();
}

void TEinstellungenKVFormModi::qkBitBtn20Click() {
    TEinstellungenKVCtrlProgramm* c = Ctrl();
    if (!c) return;
    // AusForm and InForm bracket the dialog. The exception is caught between them so that InForm
    // also runs when ModiTabelle fails.
    LayoutObjekt().AusForm(AOwner_, nullptr);
    try {
        c->ModiTabelle();
    } catch (const Exception&) {
        // The table stays as the dialog left it; the window's buttons come back below.
        ProtokolliereAusnahme(u"TEinstellungenKVFormModi.qkBitBtn20Click");
    }
    LayoutObjekt().InForm(AOwner_, nullptr);
    // Set last, and also after a logged exception; the result tells the caller of the settings
    // window that this button was used.
    c->SetModalResult(eProgEinstStartModiReihenfolge);
}
