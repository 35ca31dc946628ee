/*
 * Edits the stored layout of an HTML printout: file name, heading, and the colours, fonts and
 * frames of a table. Execute reads one fixed-size entry, shows the form and writes the entry back
 * after OK. The form works on its own copy and draws it as a small sample table; clicking an
 * element there selects what the editors change. Buttons that open a system dialog go back through
 * the controller with a temporary record. Elements are numbered 1 to 7, and these numbers serve as
 * array indexes and control tags alike.
 */
#include "ui/menus/html_dialog.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/folder_list.h"
#include "foundation/ssobject.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cstring>

namespace {

// Puts the number together byte by byte, lowest first, so neither alignment nor the byte order of
// the machine matters. The bytes FF FF EF 00 give 0xEFFFFF. The casts to unsigned keep the shift
// by 24 clear of signed overflow.
Integer LiesI32(const Byte* p) {
    return static_cast<Integer>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
void SchreibeI32(Byte* p, Integer v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = Byte(u >> (8 * i));
}
SmallInt LiesI16(const Byte* p) { return static_cast<SmallInt>(Word(p[0]) | Word(p[1]) << 8); }
void SchreibeI16(Byte* p, SmallInt v) {
    const Word w = static_cast<Word>(v);
    p[0] = Byte(w);
    p[1] = Byte(w >> 8);
}
// A short string of at most max characters in a field of max + 1 bytes.
String LiesKurz(const Byte* p, size_t max) {
    // The length byte is capped at the field size: with max 99, a stored length of 200 still reads
    // 99 characters and does not run into the next field.
    const size_t n = std::min<size_t>(p[0], max);
    return AnsiToString(std::string(reinterpret_cast<const char*>(p + 1), n));
}
// Cuts twice, first by characters and then by bytes, since the converted text can be longer than
// the source in a multi-byte code page. Bytes behind the text are left as they are; Schreibe has
// zeroed them beforehand.
void SchreibeKurz(Byte* p, const String& s, size_t max) {
    const AnsiString a = StringToAnsi(s.substr(0, std::min(s.size(), max)));
    const size_t n = std::min(a.size(), max);
    p[0] = Byte(n);
    std::memcpy(p + 1, a.data(), n);
}

// Stands in the file label while no file is chosen, and is also the marker the controller compares
// against. It is therefore never stored as a file name or passed to the save dialog.
String Platzhalter() { return Uebersetze(u"bitte auswählen"); }

// Bit 1 is bold and bit 2 is italic, so 3 is both.
TFontStyles StilMenge(Byte b) { return TFontStyles((b & 1 ? fsBold : 0) | (b & 2 ? fsItalic : 0)); }
// Reverse of StilMenge. Other styles have no bit and are dropped: bold with underline gives 1.
Byte StilByte(TFontStyles s) { return Byte((s & fsBold ? 1 : 0) | (s & fsItalic ? 2 : 0)); }

// Describes the font of element k, which must be 1 to 5. Arial in size 10 with style 3 gives the
// opening text followed by "Arial  10pt fett kursiv", the last two words translated.
String SchriftZeile(const String& anfang, const THTMLDialogEinstellung& e, Integer k) {
    String s = anfang + u" " + e.fname[size_t(k)] + u"  " + IntToStr(e.fsize[size_t(k)]) + u"pt";
    if (e.fstyle[size_t(k)] == 1 || e.fstyle[size_t(k)] == 3) s += u" " + Uebersetze(u"fett");
    if (e.fstyle[size_t(k)] == 2 || e.fstyle[size_t(k)] == 3) s += u" " + Uebersetze(u"kursiv");
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Stored layout

THTMLDialogEinstellung THTMLDialogEinstellung::Lies(const Byte* p) {
    // The offsets are the storage format and must match Schreibe exactly. Each array starts at its
    // first used element number, so zfarbe[2] lies at byte 102 and zfarbe[7] at 122, directly
    // before rfarbe[2] at 126. The five font names take 96 bytes each, from 151 up to 630.
    THTMLDialogEinstellung e;
    e.ok = p[0];
    e.ueberschrift = LiesKurz(p + 1, 99);
    e.zabstand = p[101];
    for (int k = 2; k <= 7; ++k) e.zfarbe[size_t(k)] = LiesI32(p + 102 + 4 * (k - 2));
    for (int k = 2; k <= 6; ++k) e.rfarbe[size_t(k)] = LiesI32(p + 126 + 4 * (k - 2));
    for (int k = 2; k <= 6; ++k) e.rdicke[size_t(k)] = p[146 + (k - 2)];
    for (int k = 1; k <= 5; ++k) {
        e.fname[size_t(k)] = LiesKurz(p + 151 + 96 * (k - 1), 95);
        e.fsize[size_t(k)] = LiesI16(p + 631 + 2 * (k - 1));
        e.fcolor[size_t(k)] = LiesI32(p + 641 + 4 * (k - 1));
        e.fstyle[size_t(k)] = p[661 + (k - 1)];
        e.fausrichtung[size_t(k)] = p[666 + (k - 1)];
    }
    // These nine bytes are carried along unread, so that saving an entry gives them back
    // unchanged. They end the layout at byte 679.
    std::memcpy(e.dummy.data(), p + 671, 9);
    return e;
}

void THTMLDialogEinstellung::Schreibe(Byte* p) const {
    // Clears the whole entry first, so no remains of a longer earlier heading or font name stay
    // behind the new, shorter text.
    std::memset(p, 0, kHTMLDialogEintragGroesse);
    p[0] = ok;
    SchreibeKurz(p + 1, ueberschrift, 99);
    p[101] = zabstand;
    for (int k = 2; k <= 7; ++k) SchreibeI32(p + 102 + 4 * (k - 2), zfarbe[size_t(k)]);
    for (int k = 2; k <= 6; ++k) SchreibeI32(p + 126 + 4 * (k - 2), rfarbe[size_t(k)]);
    for (int k = 2; k <= 6; ++k) p[146 + (k - 2)] = rdicke[size_t(k)];
    for (int k = 1; k <= 5; ++k) {
        SchreibeKurz(p + 151 + 96 * (k - 1), fname[size_t(k)], 95);
        SchreibeI16(p + 631 + 2 * (k - 1), fsize[size_t(k)]);
        SchreibeI32(p + 641 + 4 * (k - 1), fcolor[size_t(k)]);
        p[661 + (k - 1)] = fstyle[size_t(k)];
        p[666 + (k - 1)] = fausrichtung[size_t(k)];
    }
    std::memcpy(p + 671, dummy.data(), 9);
}

// Pads the number with spaces on the left to three places, so "htmldruck" with 7 gives "htmldruck"
// followed by two spaces and 7. Reading and storing the file name both build their key here and so
// agree on the spacing.
String ListenOrdnerSchluessel(const String& art, Integer Nr) {
    String n = IntToStr(Nr);
    while (n.size() < 3) n = u" " + n;
    return art + n;
}

// ---------------------------------------------------------------------------------------------
// Controller

TToolsHtmldialogCtrl::~TToolsHtmldialogCtrl() { delete Form; }

// Fills in the default look from the program's layout, or white, black and Arial 10 when there are
// no setups. The marker ok, the heading, fausrichtung and the file name are not touched, so a
// reset from the form keeps them.
void TToolsHtmldialogCtrl::ResetDaten(TToolsHtmldialogCtrlRec& R) {
    THTMLDialogEinstellung& e = R.HTMLdialogEinstellung_R;
    ToGrafik g;
    const ToSetupLayout* l = oSetups ? oSetups->getLayout() : nullptr;
    e.zabstand = 5;
    const TColor eing = g.AlphaColor2Color(l ? l->HGColorEingFenster_gc : clWhite);
    for (int k : {2, 3, 4, 6}) e.zfarbe[size_t(k)] = eing;
    // TColor holds blue, green, red from the high byte down, so this is full red and green with
    // slightly less blue: a pale yellow for the content cells.
    e.zfarbe[5] = TColor(0xEFFFFF);
    e.zfarbe[7] = g.AlphaColor2Color(oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clWhite);
    // Has to follow the zfarbe assignments, because each frame colour is computed from the
    // background of its own element. The table frame, element 6, uses a smaller step than the
    // cells.
    for (int k = 2; k <= 5; ++k) e.rfarbe[size_t(k)] = g.GetColorProzent_tc(e.zfarbe[size_t(k)], -20);
    e.rfarbe[6] = g.GetColorProzent_tc(e.zfarbe[6], -10);
    e.fcolor[1] = l ? l->UeberschriftColorKlassisch_gc : clBlack;
    // One text colour, worked out from the background of element 2, serves all four kinds of cell.
    const TColor text = g.AlphaColor2Color(g.GetColorSchwarzWeiss_gc(g.Color2AlphaColor(e.zfarbe[2]), 0));
    for (int k = 2; k <= 5; ++k) e.fcolor[size_t(k)] = text;
    for (int k = 2; k <= 6; ++k) e.rdicke[size_t(k)] = 1;
    const String font = oSetups ? oSetups->GetFontName() : String(u"Arial");
    const SmallInt size = SmallInt(oSetups ? oSetups->GetFontSize() : 10);
    for (int k = 1; k <= 5; ++k) {
        // Cut to 95 characters, the room a font name has in the stored entry.
        e.fname[size_t(k)] = font.substr(0, std::min<size_t>(font.size(), 95));
        e.fsize[size_t(k)] = size;
        // Elements 1 to 4 (heading, first field, header row, first column) start bold, and the
        // content cells start plain.
        e.fstyle[size_t(k)] = k <= 4 ? 1 : 0;
    }
}

bool TToolsHtmldialogCtrl::Execute() {
    // Nr selects an entry in a fixed block of stored settings, so a number outside the range is
    // refused before any access.
    if (!oSetups || Nr < 1 || Nr > kHTMLDialogEintraege) return false;
    bool ok = false;
    try {
        if (!Form) Form = new TToolsHTMLDialogForm(Application, this);
        TToolsHtmldialogCtrlRec r;
        r.HTMLdialogEinstellung_R = THTMLDialogEinstellung::Lies(HTMLDialogEintrag(*oSetups->getWeitere(), Nr));
        // 0 marks an entry that has not been saved yet. It gets the defaults and an empty heading;
        // the marker 255 reaches the settings only with OK, so after a cancel the next call starts
        // from the defaults again.
        if (r.HTMLdialogEinstellung_R.ok == 0) {
            r.HTMLdialogEinstellung_R.ok = 255;
            r.HTMLdialogEinstellung_R.ueberschrift.clear();
            ResetDaten(r);
        }
        String datei;
        // Both a missing key and an empty stored name lead to the placeholder.
        r.lDatei_s = Verzeichnisse().FindePrim(ListenOrdnerSchluessel(u"htmldruck", Nr), u"", datei) && !datei.empty()
                         ? datei
                         : Platzhalter();
        Form->DatenInForm(r);
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            Form->DatenAusForm(r);
            if (r.lDatei_s != Platzhalter() && !r.lDatei_s.empty()) {
                String d = r.lDatei_s;
                // A name without any dot gets the extension: "liste" becomes "liste.html".
                if (d.find(u'.') == String::npos) d += u".html";
                Verzeichnisse().SchreibePrim(d, ListenOrdnerSchluessel(u"htmldruck", Nr), u"");
            }
            // Changes one entry in a copy of the settings and hands the whole copy back, so the
            // other entries stay as they were. The entry has to be written before the copy is
            // moved away.
            ToSetupWeitere w = *oSetups->getWeitere();
            r.HTMLdialogEinstellung_R.Schreibe(HTMLDialogEintrag(w, Nr));
            oSetups->setWeitere(std::move(w));
            ok = true;
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsHtmldialogCtrl.Execute");
        ok = false;
    }
    // Reached after an exception too. With preloading the form stays for the next Execute, which
    // fills it anew through DatenInForm; without it the pointer must be reset, because Execute
    // builds a form only when it is null.
    if (!kv::detail::DialogPreload()) {
        delete Form;
        Form = nullptr;
    }
    return ok;
}

void TToolsHtmldialogCtrl::GetDateiName(TToolsHtmldialogCtrlRec& R) {
    // While the placeholder is showing, the save dialog starts with an empty folder and name
    // instead of taking the prompt apart as a path.
    const bool gewaehlt = R.lDatei_s != Platzhalter();
    const String dir = gewaehlt ? FileBase().ExtractFileDir(R.lDatei_s) : String();
    const String name = gewaehlt ? FileBase().ExtractFileName(R.lDatei_s) : String();
    const String s = SysDialogs().GetSaveDateiname(Uebersetze(u"Wo soll die HTML-Datei abgelegt werden ?"), dir, name,
                                                   Uebersetze(u"Internetdatei") + u" (*.html)|*.html", u"html");
    // An empty result leaves the previous file name in place.
    if (!s.empty()) R.lDatei_s = s;
}

bool TToolsHtmldialogCtrl::GetSchrift(TToolsHtmldialogCtrlRec& R, Byte hnr, String& lschrift_s) {
    if (hnr < 1 || hnr > 5) return false;
    THTMLDialogEinstellung& e = R.HTMLdialogEinstellung_R;
    // The dialog changes these local copies through references. If it returns false, R and
    // lschrift_s keep their old content.
    String name = e.fname[hnr];
    Integer size = e.fsize[hnr];
    TColor farbe = e.fcolor[hnr];
    TFontStyles stil = StilMenge(e.fstyle[hnr]);
    if (!SysDialogs().GetSchrift(name, size, stil, farbe, Form, true)) return false;
    e.fname[hnr] = name.substr(0, std::min<size_t>(name.size(), 95));
    e.fsize[hnr] = SmallInt(size);
    e.fcolor[hnr] = farbe;
    e.fstyle[hnr] = StilByte(stil);
    lschrift_s = SchriftZeile(u"Schrift:", e, hnr);
    return true;
}

void TToolsHtmldialogCtrl::GetZFarbe(TToolsHtmldialogCtrlRec& R, Byte hnr) {
    if (hnr < 2 || hnr > 7) return;
    ToGrafik g;
    // The colour dialog works on the alpha form of a colour while the entry stores the plain form,
    // hence the conversion in both directions.
    TColor c = g.Color2AlphaColor(R.HTMLdialogEinstellung_R.zfarbe[hnr]);
    if (SysDialogs().GetFarbe(c)) R.HTMLdialogEinstellung_R.zfarbe[hnr] = g.AlphaColor2Color(c);
}

void TToolsHtmldialogCtrl::GetRFarbe(TToolsHtmldialogCtrlRec& R, Byte hnr) {
    // Stops at 6, one less than GetZFarbe: element 7 is the page background and has no frame.
    if (hnr < 2 || hnr > 6) return;
    ToGrafik g;
    TColor c = g.Color2AlphaColor(R.HTMLdialogEinstellung_R.rfarbe[hnr]);
    if (SysDialogs().GetFarbe(c)) R.HTMLdialogEinstellung_R.rfarbe[hnr] = g.AlphaColor2Color(c);
}

// ---------------------------------------------------------------------------------------------
// Form

TToolsHTMLDialogForm::TToolsHTMLDialogForm(TComponent* aowner, TToolsHtmldialogCtrl* ctrl)
    : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Druckabfrage");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    Font().SetName(u"Arial");
    constexpr Integer W = 620;
    SetClientSize(W, 430);

    panelCaption = new TqkPanel(this);
    panelCaption->SetParent(this);
    panelCaption->SetBevelOuter(bvNone);
    panelCaption->SetHeight(48);
    panelCaption->SetAlign(alTop);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaption);
    lCaption1->SetBounds(16, 12, 400, 24);
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"HTML-Einstellungen");

    auto label = [this](TWinControl* p, Integer x, Integer y, Integer w, const String& text) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetBounds(x, y, w, 16);
        l->SetShowAccelChar(false);
        l->SetCaption(text);
        return l;
    };
    auto knopf = [this](TWinControl* p, Integer x, Integer y, const String& text) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(p);
        b->SetBounds(x, y, 100, 26);
        b->SetCaption(text);
        return b;
    };
    lCaption2 = label(this, 16, 56, W - 32, u"Dateiname und Überschrift");
    lCaption2->Font().SetStyle(fsBold);
    ldatei = label(this, 24, 86, W - 170, u"");
    btndatei = knopf(this, W - 130, 80, u"ändern...");
    btndatei->OnClick = [this](TObject* s) { btndateiClick(s); };
    lueber = label(this, 24, 118, 100, u"Überschrift");
    eueberschrift = new TqkEdit(this);
    eueberschrift->SetParent(this);
    eueberschrift->SetBounds(130, 114, 360, 23);
    // The same limit as the heading field of the stored entry, so what is typed fits when it is
    // saved.
    eueberschrift->SetMaxLength(99);
    lueber->SetFocusControl(eueberschrift);
    eueberschrift->OnChange = [this](TObject* s) { eueberschriftChange(s); };

    Label7 = label(this, 16, 150, 300, u"Farben und Schriften");
    Label7->Font().SetStyle(fsBold);
    lstandard = label(this, W - 116, 150, 100, u"Standard ");
    lstandard->SetAlignment(taRightJustify);
    lstandard->Font().SetColor(clBlue);
    lstandard->Font().SetStyle(fsUnderline);
    lstandard->SetCursor(crHandPoint);
    lstandard->OnClick = [this](TObject* s) { lstandardClick(s); };

    // The preview: a heading, a table of three by three cells, the table and the page lines.
    Panel3 = new TqkPanel(this);
    Panel3->SetParent(this);
    Panel3->SetBevelOuter(bvNone);
    // Tags from 11 up mean "shows element tag minus 10", here 17 for the page background 7. Tags 1
    // to 7 belong to the words that select an element; keeping the two ranges apart lets Vorschau
    // and Label2Click find their own controls.
    Panel3->SetTag(17);
    Panel3->SetBounds(16, 176, 290, 190);
    // Makes a blue underlined word that selects an element. The helper borrows label by reference
    // and is used only during construction, while the click handler outlives it and so captures
    // just this.
    auto klick = [this, &label](Integer x, Integer y, Integer w, const String& text, Integer tag) {
        TLabel* l = label(Panel3, x, y, w, text);
        l->SetTag(tag);
        l->Font().SetColor(clBlue);
        l->Font().SetStyle(fsUnderline);
        l->SetCursor(crHandPoint);
        l->OnClick = [this](TObject* s) { Label2Click(s); };
        return l;
    };
    // A sample text in the font of its element. It sizes itself so a larger font is not clipped,
    // and it joins Schriftproben, the list Vorschau goes through to apply fonts.
    auto probe = [this, &label](Integer x, Integer y, Integer tag) {
        TLabel* l = label(Panel3, x, y, 40, u"Aa");
        l->SetAutoSize(true);
        l->SetTransparent(true);
        l->SetTag(tag);
        Schriftproben.push_back(l);
        return l;
    };
    auto zelle = [this](Integer x, Integer y, Integer w, Integer h, Integer tag) {
        auto* s = new TShape(this);
        s->SetParent(Panel3);
        s->SetBounds(x, y, w, h);
        s->SetTag(tag);
        Zellen.push_back(s);
        return s;
    };
    Label2 = klick(10, 6, 130, u"Überschrift", 1);
    probe(150, 4, 11);
    // Created before the cells, so that they are painted on top of it. Its colour stays visible
    // around them and in the gaps: the first cell ends at x 98 and the next begins at 104.
    zelle(8, 30, 274, 124, 16);  // the table frame
    constexpr Integer cx[3] = {14, 104, 194}, cy[3] = {36, 74, 112}, cw = 84, ch = 36;
    // Element of each cell plus 10: 12 is the first field, 13 the header row, 14 the first column
    // and 15 the content. The cells and their sample texts both read this table, so they stay in
    // step.
    const Integer zellTag[3][3] = {{12, 13, 13}, {14, 15, 15}, {14, 15, 15}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) zelle(cx[c], cy[r], cw, ch, zellTag[r][c]);
    Label5 = klick(cx[0] + 4, cy[0] + 2, 76, u"1.Feld", 2);
    Label4 = klick(cx[1] + 4, cy[0] + 2, 76, u"Kopfzeile", 3);
    label(Panel3, cx[2] + 4, cy[0] + 2, 76, u"Kopfzeile")->SetTransparent(true);
    Label6 = klick(cx[0] + 4, cy[1] + 2, 76, u"1.Spalte", 4);
    Label8 = klick(cx[1] + 4, cy[1] + 2, 76, u"Inhaltsfeld", 5);
    label(Panel3, cx[2] + 4, cy[1] + 2, 76, u"Inhaltsfeld")->SetTransparent(true);
    Label11 = label(Panel3, cx[0] + 4, cy[2] + 2, 76, u"1.Spalte");
    Label11->SetTransparent(true);
    Label11->OnClick = [this](TObject* s) { Label2Click(s); };
    label(Panel3, cx[1] + 4, cy[2] + 2, 76, u"Inhaltsfeld")->SetTransparent(true);
    label(Panel3, cx[2] + 4, cy[2] + 2, 76, u"Inhaltsfeld")->SetTransparent(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) probe(cx[c] + 50, cy[r] + 18, zellTag[r][c]);
    Label14 = klick(10, 158, 150, u"Tabellenuntergrund", 6);
    Label1 = klick(10, 174, 150, u"Untergrundfarbe", 7);
    // Lets the cell colour show behind the words that lie on a cell.
    for (TLabel* l : {Label5, Label4, Label6, Label8}) l->SetTransparent(true);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(318, 176, W - 334, 190);
    GroupBox1->SetCaption(u" oben blau unterstrichenes Feld anklicken ");
    auto zeile = [&](Integer y, const String& text, TLabel*& l) { l = label(GroupBox1, 10, y + 5, 160, text); };
    zeile(24, u"Schrift:", lschrift);
    // The box is W - 334 = 286 wide, so the button starts at 174, ends at 274 and leaves 12 pixels
    // on the right.
    btnschrift = knopf(GroupBox1, W - 334 - 112, 24, u"ändern...");
    btnschrift->OnClick = [this](TObject* s) { btnschriftClick(s); };
    zeile(56, u"Zellenuntergrund:", lzelle);
    btnzelle = knopf(GroupBox1, W - 334 - 112, 56, u"ändern...");
    btnzelle->OnClick = [this](TObject* s) { btnzelleClick(s); };
    zeile(88, u"Rahmenfarbe:", lrfarbe);
    btnrfarbe = knopf(GroupBox1, W - 334 - 112, 88, u"ändern...");
    btnrfarbe->OnClick = [this](TObject* s) { btnrfarbeClick(s); };
    auto zahl = [this](Integer y) {
        auto* e = new TqkEdit(this);
        e->SetParent(GroupBox1);
        e->SetBounds(170, y, 40, 23);
        e->SetDataType(dtByte);
        e->SetPictureMask(qkstring255(std::string_view("#")));
        return e;
    };
    zeile(120, u"Rahmenstärke:", lrdicke);
    erdicke = zahl(120);
    erdicke->OnChange = [this](TObject* s) { erdickeChange(s); };
    zeile(152, u"Schriftabstand:", labstand);
    eabstand = zahl(152);
    eabstand->OnChange = [this](TObject* s) { eabstandChange(s); };
    lrdicke->SetFocusControl(erdicke);
    labstand->SetFocusControl(eabstand);

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetAlign(alBottom);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelbuttonskv4);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(W - 12 - 120, 8, 120, 30);
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(panelbuttonskv4);
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(W - 12 - 120 - 8 - 110, 8, 110, 30);
    btnEndekv4->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    // Comes after the last control, since FormCreate disables the editors and sets the focus to
    // the heading.
    InitForm();
    FormCreate();
}

void TToolsHTMLDialogForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    kv::detail::DialogFormLayout(this);
    // Until an element is chosen every editor is off.
    for (TControl* c : std::initializer_list<TControl*>{lschrift, btnschrift, lzelle, btnzelle, lrfarbe, btnrfarbe,
                                                        lrdicke, erdicke, labstand, eabstand})
        c->SetEnabled(false);
    SetActiveControl(eueberschrift);
}

void TToolsHTMLDialogForm::DatenInForm(const TToolsHtmldialogCtrlRec& R) {
    ldatei->SetCaption(R.lDatei_s);
    // From here on the editors change only this copy. It leaves the form through DatenAusForm,
    // which Execute calls only after OK, so a cancel drops the changes.
    iHTMLdialogEinstellung = R.HTMLdialogEinstellung_R;
    Vorschau();
}

void TToolsHTMLDialogForm::DatenAusForm(TToolsHtmldialogCtrlRec& R) {
    R.lDatei_s = ldatei->Caption();
    R.HTMLdialogEinstellung_R = iHTMLdialogEinstellung;
}

void TToolsHTMLDialogForm::Vorschau() {
    const THTMLDialogEinstellung& e = iHTMLdialogEinstellung;
    // Setting the text can raise OnChange. The flag makes eueberschriftChange ignore that, so only
    // the user's typing alters the stored heading.
    fuellt_ = true;
    eueberschrift->SetText(e.ueberschrift);
    fuellt_ = false;
    const bool themen = LayoutObjekt().UseThemes();
    for (TLabel* l : Schriftproben) {
        // Tag 14 gives element 4. A tag below 10 wraps round to a huge unsigned number and is
        // skipped by the check for more than 5.
        const size_t k = size_t(l->Tag() - 10);
        if (k < 1 || k > 5) continue;
        // With themes on, the style would otherwise paint its own colours over the chosen ones.
        if (themen) l->SetStyleElements(0);
        l->Font().SetName(e.fname[k]);
        l->Font().SetSize(e.fsize[k]);
        l->Font().SetColor(e.fcolor[k]);
        l->Font().SetStyle(StilMenge(e.fstyle[k]));
    }
    for (TShape* s : Zellen) {
        const size_t k = size_t(s->Tag() - 10);
        if (k < 2 || k > 6) continue;
        if (themen) s->SetStyleElements(0);
        s->Brush().SetColor(e.zfarbe[k]);
        s->Pen().SetColor(e.rfarbe[k]);
        s->Pen().SetWidth(e.rdicke[k]);
        // A pen of width 0 still draws a thin line on Windows, so no frame needs the clear style.
        s->Pen().SetStyle(e.rdicke[k] == 0 ? psClear : psSolid);
        s->Invalidate();
    }
    if (themen) Panel3->SetStyleElements(0);
    Panel3->SetColor(e.zfarbe[7]);
}

void TToolsHTMLDialogForm::Label2Click(TObject* Sender) {
    auto* geklickt = dynamic_cast<TLabel*>(Sender);
    if (!geklickt) return;
    const Integer k = Integer(geklickt->Tag());
    GroupBox1->SetCaption(u" " + geklickt->Caption() + u" ");
    GroupBox1->SetTag(k);
    // Turns the chosen word red and the others back to blue. The tag range leaves out the sample
    // texts, whose colours belong to the settings, and labels with tag 0.
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i)); l && l->Tag() >= 1 && l->Tag() <= 9)
            l->Font().SetColor(l == geklickt ? clRed : clBlue);
    // Decides which editors suit the element. The heading (1) has only a font, the table
    // background (6) has colour and frame but no font, and the page background (7) has only a
    // colour.
    const bool schrift = k >= 1 && k <= 5, zelle = k >= 2 && k <= 7, rahmen = k >= 2 && k <= 6, abstand = k >= 2 && k <= 5;
    lschrift->SetEnabled(schrift);
    btnschrift->SetEnabled(schrift);
    lzelle->SetEnabled(zelle);
    btnzelle->SetEnabled(zelle);
    lrfarbe->SetEnabled(rahmen);
    btnrfarbe->SetEnabled(rahmen);
    lrdicke->SetEnabled(rahmen);
    erdicke->SetEnabled(rahmen);
    labstand->SetEnabled(abstand);
    eabstand->SetEnabled(abstand);
    const THTMLDialogEinstellung& e = iHTMLdialogEinstellung;
    lschrift->SetCaption(schrift ? SchriftZeile(Uebersetze(u"Schrift:"), e, k) : Uebersetze(u"Schrift:"));
    if (rahmen) {
        // The tags must change before the values. SetValue can raise OnChange, and erdickeChange
        // writes to the element in the tag: going from 2 to 5 with the old tag still set, the
        // thickness of 5 would land in element 2.
        erdicke->SetTag(k);
        eabstand->SetTag(k);
        erdicke->SetValue(e.rdicke[size_t(k)]);
        eabstand->SetValue(e.zabstand);
    }
    // The buttons pass their tag to the controller as the element number, and the controller
    // checks the range again for itself.
    btnschrift->SetTag(k);
    btnzelle->SetTag(k);
    btnrfarbe->SetTag(k);
}

void TToolsHTMLDialogForm::eueberschriftChange(TObject*) {
    if (fuellt_) return;
    const String t = eueberschrift->Text();
    iHTMLdialogEinstellung.ueberschrift = t.substr(0, std::min<size_t>(t.size(), 99));
}

void TToolsHTMLDialogForm::erdickeChange(TObject*) {
    const Integer k = Integer(erdicke->Tag());
    // The tag is 0 until an element with a frame has been clicked, so earlier changes have nowhere
    // to go and are ignored.
    if (k < 2 || k > 6) return;
    Byte b = 0;
    erdicke->GetValueX(b);
    iHTMLdialogEinstellung.rdicke[size_t(k)] = b;
    Vorschau();
}

void TToolsHTMLDialogForm::eabstandChange(TObject*) {
    // A tag above 0 shows that an element was chosen and the field filled. The value itself
    // applies to the whole table, not to that one element.
    if (eabstand->Tag() <= 0) return;
    Byte b = 0;
    eabstand->GetValueX(b);
    iHTMLdialogEinstellung.zabstand = b;
}

// Runs a system dialog on a temporary record and takes the record back into the form, which also
// redraws the preview. After a cancelled dialog the record still holds the old values. If the
// dialog throws, the form's settings stay untouched.
void TToolsHTMLDialogForm::MitSystemdialog(const std::function<void(TToolsHtmldialogCtrlRec&)>& dialog) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    TToolsHtmldialogCtrlRec r;
    DatenAusForm(r);
    try {
        dialog(r);
    } catch (...) {
        // AusForm and InForm have to stay paired, so the button panel is restored here as well
        // before the exception travels on.
        LayoutObjekt().InForm(panelbuttonskv4, nullptr);
        throw;
    }
    DatenInForm(r);
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

void TToolsHTMLDialogForm::btnschriftClick(TObject*) {
    String zeile;
    bool gewaehlt = false;
    MitSystemdialog([&](TToolsHtmldialogCtrlRec& r) {
        if (Ctrl) gewaehlt = Ctrl->GetSchrift(r, Byte(btnschrift->Tag()), zeile);
    });
    // Set only when a font was chosen; after a cancel zeile is empty and would wipe the
    // description.
    if (gewaehlt) lschrift->SetCaption(zeile);
}

void TToolsHTMLDialogForm::btnzelleClick(TObject*) {
    MitSystemdialog([this](TToolsHtmldialogCtrlRec& r) {
        if (Ctrl) Ctrl->GetZFarbe(r, Byte(btnzelle->Tag()));
    });
}

void TToolsHTMLDialogForm::btnrfarbeClick(TObject*) {
    MitSystemdialog([this](TToolsHtmldialogCtrlRec& r) {
        if (Ctrl) Ctrl->GetRFarbe(r, Byte(btnrfarbe->Tag()));
    });
}

void TToolsHTMLDialogForm::btndateiClick(TObject*) {
    MitSystemdialog([this](TToolsHtmldialogCtrlRec& r) {
        if (Ctrl) Ctrl->GetDateiName(r);
    });
}

void TToolsHTMLDialogForm::lstandardClick(TObject*) {
    TToolsHtmldialogCtrlRec r;
    // Starts from the form's current state because ResetDaten fills only the look; the heading and
    // file name would otherwise be lost. Nothing is stored until OK.
    DatenAusForm(r);
    TToolsHtmldialogCtrl::ResetDaten(r);
    DatenInForm(r);
}
