/*
 * Writes the rows of a list window to a file, as an HTML page or as semicolon-separated or
 * fixed-width text. A controller fills a record from the range object, a form edits it, and OK
 * hands it back to the controller, which stores the range before it starts the writer. The writers
 * take the file name from the folder list, so it must be stored there before a run. Both read the
 * list in its table layout and report progress through the callback. HTML rows reach the file
 * while the records are walked; text rows are collected first, because a column's width depends on
 * all of them.
 */
#include "ui/menus/liste_export.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/html_dialog.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Files and texts

bool THTMLListeDatei::open() {
    // An object can be opened again: the previous file is closed first and its error flag dropped,
    // so the result of close() refers to the latest file.
    close();
    fehler_ = false;
    // Binary mode keeps the CR LF that SetLn() appends from being translated a second time.
    f_ = std::fopen(StringToUtf8(name_).c_str(), "wb");
    return f_ != nullptr;
}

// Without an open file the line is dropped silently. A short write sets the error flag, which
// stays set until the next open(), so callers can write many lines and check once through close().
void THTMLListeDatei::SetLn(const String& s) {
    if (!f_) return;
    const std::string b = StringToUtf8(s) + "\r\n";
    if (std::fwrite(b.data(), 1, b.size(), f_) != b.size()) fehler_ = true;
}

// May be called repeatedly: once the file is closed, further calls repeat the result, which also
// makes the destructor's call harmless after an explicit one.
bool THTMLListeDatei::close() {
    if (!f_) return !fehler_;
    // Buffered data may reach the disk as late as this, so a full disk can show up here although
    // each SetLn() succeeded.
    if (std::fclose(f_) != 0) fehler_ = true;
    f_ = nullptr;
    return !fehler_;
}

namespace kv::detail {

const char16_t* const kProduktAdresse = u"https://korvane.example";

// Works in one pass over the source, so the "&" of an inserted reference is not escaped again:
// a<b&c becomes a&lt;b&amp;c. Because double quotes are replaced too, the result also fits inside
// a double-quoted attribute, as the head's Author element needs.
String HTMLText(const String& s) {
    String r;
    r.reserve(s.size());
    for (Char c : s) {
        switch (c) {
            case u'&': r += u"&amp;"; break;
            case u'<': r += u"&lt;"; break;
            case u'>': r += u"&gt;"; break;
            case u'"': r += u"&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

// Takes the three low bytes from the lowest up, which turns the stored order into the HTML order:
// 0x00804020 gives 20, 40, 80 and so "#204080". The top byte is ignored.
String HTMLFarbe(TColor c) {
    static const char16_t* hex = u"0123456789ABCDEF";
    const uint32_t v = static_cast<uint32_t>(c);
    String r = u"#";
    for (int i = 0; i < 3; ++i) {
        const Byte b = Byte(v >> (8 * i));
        r += hex[b >> 4];
        r += hex[b & 15];
    }
    return r;
}

// The separator follows the last field of a line as well. Examples: abc gives abc; and a"b gives
// "a""b"; while an empty value gives just the semicolon.
String CSVFeld(const String& wert) {
    if (wert.find_first_of(u";\"\r\n") == String::npos) return wert + u";";
    String r = u"\"";
    for (Char c : wert) {
        if (c == u'"') r += u'"';
        r += c;
    }
    return r + u"\";";
}

}  // namespace kv::detail

using kv::detail::HTMLFarbe;
using kv::detail::HTMLText;

namespace {

// Empty without settings. The hook for the current project may be unset, in which case a null
// project is passed on.
String EigenerCall() {
    if (!oSetups) return String();
    const auto& akt = SetupHooks().AktProjekt;
    return oSetups->GetGlobCall(false, false, akt ? akt() : nullptr);
}

String Gewicht(Byte stil) {
    switch (stil) {
        case 1: return u"bold";
        case 2: return u"italic";
        case 3: return u"bold,italic";
        default: return u"normal";
    }
}

String Rahmenstil(Byte dicke) { return dicke > 0 ? u"solid" : u"none"; }

// Shown in place of a file name when none is stored. Speichere() and GetDateiName() compare
// against this same text to tell "nothing chosen" from a real name, so the displayed text and the
// compared text must come from here.
String Platzhalter() { return Uebersetze(u"bitte auswählen"); }

// The stored file name of the list under the key, empty when none.
String GespeicherteDatei(const String& art, Integer Nr) {
    String d;
    if (!Verzeichnisse().FindePrim(ListenOrdnerSchluessel(art, Nr), u"", d)) return String();
    return d;
}

// A chosen name without an ending in its name part gets the ending.
String MitEndung(const String& datei, const String& endung) {
    // Looking at the name part alone keeps a dot in a folder from counting: C:\v1.2\liste gets the
    // ending, while liste.txt stays as it is.
    const String name = FileBase().ExtractFileName(datei);
    return name.find(u'.') == String::npos ? datei + endung : datei;
}

// The list is shown in its table view while a run reads its columns.
class TTabellenansicht {
public:
    // Switches only when a list is present and shows another layout, and remembers that layout. A
    // list already in table view is not touched, neither here nor on the way back.
    explicit TTabellenansicht(IqkBrowListenausgabe* b) : b_(b) {
        if (b_ && b_->brLayout() != ebrLayoutLang) {
            alt_ = b_->brLayout();
            umgeschaltet_ = true;
            b_->ChangebrLayout(ebrLayoutLang, false, 0, true);
        }
    }
    // Restores the layout also when an exception leaves the run.
    ~TTabellenansicht() { Zurueck(); }
    // Can be called ahead of the destructor, so that the list looks as before by the time the end
    // of the run is reported; the cleared flag then turns the destructor's call into a no-op.
    void Zurueck() {
        if (umgeschaltet_) b_->ChangebrLayout(alt_, false, 0, true);
        umgeschaltet_ = false;
    }

private:
    IqkBrowListenausgabe* b_;
    enumbrLayoutInhalt alt_ = ebrLayoutLang;
    bool umgeschaltet_ = false;
};

}  // namespace

// Writes everything up to and including the opening table tag; the caller adds the rows and
// HTMLListe_Fuss() closes what is left open here. In the layout's arrays, index 1 is the heading,
// 2 to 5 are the four kinds of cell, 6 is the table as a whole and 7 supplies the page background.
void HTMLListe_Kopf(Integer Nr, THTMLListeDatei& d, ToSetupWeitere& weitere) {
    THTMLDialogEinstellung e;
    // A number outside 1 to kHTMLDialogEintraege has no stored layout; the page then uses the
    // default values of THTMLDialogEinstellung.
    if (Nr >= 1 && Nr <= kHTMLDialogEintraege) e = THTMLDialogEinstellung::Lies(HTMLDialogEintrag(weitere, Nr));
    // Both texts are escaped once here, because they are inserted several times below, in an
    // attribute as well as in element content.
    const String call = HTMLText(EigenerCall());
    const String titel = HTMLText(e.ueberschrift);
    const String i3 = u"   ", i5 = u"     ", i6 = u"      ", i7 = u"       ";
    d.SetLn(u"<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">");
    d.SetLn(u"<html>");
    d.SetLn(u"<head>");
    d.SetLn(u"  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    d.SetLn(i3 + u"<meta http-equiv=\"pragma\" content=\"no-cache\">");
    d.SetLn(i3 + u"<meta http-equiv=\"Content-Language\" content=\"de\">");
    d.SetLn(i3 + u"<meta name=\"ProgId\" content=\"Korvane " + kv::detail::kProduktAdresse + u"\">");
    d.SetLn(i3 + u"<meta name=\"Author\" content=\"" + call + u"\">");
    d.SetLn(i3 + u"<title>" + titel + u" " + call + u"</title>");
    d.SetLn(i3 + u"<style type=\"text/css\">");
    // The style rules sit inside an HTML comment, closed by the //--> line below, so that browsers
    // without style sheet support do not display them as text.
    d.SetLn(i3 + u"<!--");
    d.SetLn(i5 + u"body {");
    for (const char16_t* z : {u"margin-left:0;", u"margin-right:0;", u"margin-top:0;", u"margin-bottom:0;"})
        d.SetLn(i7 + z);
    d.SetLn(i7 + u"background-color:" + HTMLFarbe(e.zfarbe[7]) + u";");
    for (const char16_t* z : {u"font-size:10pt;", u"font-family:Arial;", u"font-weight:normal;"}) d.SetLn(i7 + z);
    d.SetLn(i5 + u"}");
    d.SetLn(i5 + u"h1 { /* Überschrift */");
    d.SetLn(i6 + u"color:" + HTMLFarbe(e.fcolor[1]) + u";");
    d.SetLn(i6 + u"font-size:" + IntToStr(e.fsize[1]) + u"pt;");
    d.SetLn(i6 + u"font-family:" + e.fname[1] + u";");
    d.SetLn(i6 + u"font-weight:" + Gewicht(e.fstyle[1]) + u";");
    d.SetLn(i5 + u"}");
    d.SetLn(i5 + u"table.tabelle { /* gesamte Tabelle */");
    d.SetLn(i6 + u"background-color:" + HTMLFarbe(e.zfarbe[6]) + u";");
    d.SetLn(i6 + u"border-width:" + IntToStr(e.rdicke[6]) + u";");
    d.SetLn(i6 + u"border-style:" + Rahmenstil(e.rdicke[6]) + u";");
    d.SetLn(i6 + u"border-color:" + HTMLFarbe(e.rfarbe[6]) + u";");
    for (const char16_t* z : {u"border-collapse:collapse;", u"padding:0;", u"margin:0;", u"vertical-align:middle;"})
        d.SetLn(i6 + z);
    d.SetLn(i5 + u"}");
    // Each kind of cell gets two rules: one for the td (background, border, padding) and one for
    // the p inside it (font, colour, alignment). The class names must match those the row writer
    // puts into its cells.
    struct Regel {
        const char16_t *zelle, *absatz, *ausrichtung;
    };
    // The order is tied to the layout indices: entry 0 belongs to index 2 and entry 3 to index 5,
    // so entries cannot be reordered on their own. A null alignment leaves text-align out of the
    // paragraph rule.
    const Regel regeln[] = {
        {u"td.erste { /* erste Zelle links oben */", u"p.erste { /* erste Zelle links oben */", u"text-align:center;"},
        {u"td.kopf { /* Kopfzeile */", u"p.kopf { /* Kopfzeile */", u"text-align:center;"},
        {u"td.links { /* linke Spalte */", u"p.links { /* linke Spalte */", u"text-align:left;"},
        {u"td.inhalt { /* Inhalt */", u"p.inhalt { /* Inhalt */", nullptr},
    };
    for (size_t k = 2; k <= 5; ++k) {
        const Regel& r = regeln[k - 2];
        d.SetLn(i5 + r.zelle);
        d.SetLn(i6 + u"background-color:" + HTMLFarbe(e.zfarbe[k]) + u";");
        d.SetLn(i6 + u"border-width:" + IntToStr(e.rdicke[k]) + u";");
        d.SetLn(i6 + u"border-style:" + Rahmenstil(e.rdicke[k]) + u";");
        d.SetLn(i6 + u"border-color:" + HTMLFarbe(e.rfarbe[k]) + u";");
        d.SetLn(i6 + u"padding:" + IntToStr(e.zabstand) + u";");
        d.SetLn(i6 + u"margin:0;");
        d.SetLn(i6 + u"vertical-align:middle;");
        if (k == 5) d.SetLn(i6 + u"align:left;");
        d.SetLn(i5 + u"}");
        d.SetLn(i5 + r.absatz);
        d.SetLn(i6 + u"color:" + HTMLFarbe(e.fcolor[k]) + u";");
        d.SetLn(i6 + u"font-size:" + IntToStr(e.fsize[k]) + u"pt;");
        d.SetLn(i6 + u"font-family:" + e.fname[k] + u";");
        d.SetLn(i6 + u"font-weight:" + Gewicht(e.fstyle[k]) + u";");
        if (r.ausrichtung) d.SetLn(i6 + r.ausrichtung);
        d.SetLn(i5 + u"}");
    }
    d.SetLn(i3 + u"//-->");
    d.SetLn(i3 + u"</style>");
    d.SetLn(u"</head>");
    d.SetLn(u" ");
    d.SetLn(u"<body>");
    d.SetLn(u"<center>");
    d.SetLn(u"<h1>" + titel + u" (" + call + u")</h1>");
    d.SetLn(u"<table cellpadding='0' cellspacing='0' class='tabelle'>");
}

void HTMLListe_Fuss(THTMLListeDatei& d) {
    d.SetLn(u"</table>");
    d.SetLn(String(u"<p>erstellt von Korvane (") + kv::detail::kProduktAdresse + u")</p>");
    d.SetLn(u"</center>");
    d.SetLn(u"</body>");
    d.SetLn(u"</html>");
}

// ---------------------------------------------------------------------------------------------
// HTML: controller and form

TToolsListeHTMLCtrl::~TToolsListeHTMLCtrl() { delete Form; }

// Shows the dialog and takes over the range; the file itself is written from the form's OK handler
// through ErstelleDatei(). Returns false without a range object.
bool TToolsListeHTMLCtrl::Execute() {
    if (!ZDVonBis) return false;
    return kv::detail::ListeDialogLauf(
        u"TToolsListeHTMLCtrl.Execute",
        [this] {
            if (!Form) Form = new TToolsListeHTMLForm(Application, this);
            TToolsListeHTMLCtrlRec r;
            kv::detail::ListeBereichFuellen(*ZDVonBis, r, Uebersetze(u"Darstellung der gesamten Liste"));
            if (!kv::detail::ZeigeListeDialog(*Form, r)) return false;
            kv::detail::ListeBereichZurueck(*ZDVonBis, r);
            return true;
        },
        [this] {
            delete Form;
            Form = nullptr;
        });
}

bool TToolsListeHTMLCtrl::ErstelleDatei(const TToolsListeHTMLCtrlRec& R, const PFortschrittListendruck& OnFortschritt) {
    if (!ZDVonBis) return false;
    // The writer reads the range from *ZDVonBis and never sees R, so the dialog's values have to
    // be put back before the run starts.
    kv::detail::ListeBereichZurueck(*ZDVonBis, R);
    // InDruck is handed to the run, and the form's cancel button reads the same flag to tell a
    // running output from an idle dialog.
    return kv::detail::ListeAusgabeLauf(InDruck,
                                        [&] { return ToolsListeHTMLFkt().ErstelleDatei(*ZDVonBis, OnFortschritt, Nr); });
}

void TToolsListeHTMLCtrl::HTMLDialog() {
    ToolsFkt().DoHtmlDialog(Nr);
}

TToolsListeHTMLForm::TToolsListeHTMLForm(TComponent* aowner, TToolsListeHTMLCtrl* ctrl)
    : TListeBereichForm(aowner, 420, 196), Ctrl(ctrl) {
    SetCaption(u"HTML - Listen");
    lCaption1->SetCaption(u"HTML-Einstellungen");
    btnEinstellungen = new TqkBitBtn(this);
    btnEinstellungen->SetParent(panelbuttonskv4);
    btnEinstellungen->SetqkKind(bkGOption);
    btnEinstellungen->SetCaption(u"Einstellungen");
    btnEinstellungen->SetBounds(12, 8, 130, 30);
    btnEinstellungen->OnClick = [this](TObject* s) { btnEinstellungenClick(s); };
    btnendekv4->SetqkKind(bkOK);
    btnendekv4->OnClick = [this](TObject* s) { btnendekv3Click(s); };
    btnabbruchkv4->OnClick = [this](TObject* s) { btnabbruchkv3Click(s); };
    InitForm();
    FormCreate();
}

void TToolsListeHTMLForm::btnendekv3Click(TObject*) {
    // The form is read inside the callback, so the values used are those present when the run
    // starts. A missing controller counts as a failed run.
    OKKlick([this](const PFortschrittListendruck& f) {
        TToolsListeHTMLCtrlRec r;
        DatenAusForm(r);
        return Ctrl && Ctrl->ErstelleDatei(r, f);
    });
}

void TToolsListeHTMLForm::btnabbruchkv3Click(TObject*) { AbbruchKlick(Ctrl && Ctrl->InDruck); }

void TToolsListeHTMLForm::btnEinstellungenClick(TObject*) {
    if (Ctrl) Ctrl->HTMLDialog();
}

// ---------------------------------------------------------------------------------------------
// HTML: the page

TToolsListeHTMLFkt& ToolsListeHTMLFkt() {
    static TToolsListeHTMLFkt f;
    return f;
}

// Errors before the first progress message are shown and return false without any progress call.
// After that the end is reported on the normal way out and before an exception is passed on, so a
// progress display can rely on it.
bool TToolsListeHTMLFkt::ErstelleDatei(TZDVonBis& vb, const PFortschrittListendruck& OnFortschritt, Integer Nr) {
    const String name = GespeicherteDatei(u"htmldruck", Nr);
    if (name.empty()) {
        Messages().qkFehler(Uebersetze(u"Kein Dateiname angegeben!"));
        return false;
    }
    THTMLListeDatei d(name);
    if (!d.open()) {
        Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
        return false;
    }
    bool abbruch = false;
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFInit, String(), abbruch);
    try {
        if (oSetups) HTMLListe_Kopf(Nr, d, *oSetups->getWeitere());
        d.SetLn(u"<tr>");
        // Must come before the column count: the count, the captions and the row fields all have
        // to refer to the table layout.
        TTabellenansicht ansicht(vb.brow);
        const Integer spalten = vb.brow ? vb.brow->GridColCount() : 0;
        // Leaves out column 0 of a QSO list when the Flaggenlist setting is on. The corner and
        // left-column styles then move to column 1, since they depend on start and not on a fixed
        // index.
        const Integer start = oSetups && oSetups->getAnimation()->Flaggenlist && vb.PVBConst > 0 ? 1 : 0;
        String zeile;
        for (Integer c = start; c < spalten; ++c) {
            const String t = HTMLText(Trim(vb.brow->GridColCaption(c)));
            zeile += c == start ? u"<td class='erste'><p class='erste'>" + t + u"</p></td>"
                                : u"<td class='kopf'><p class='kopf'>" + t + u"</p></td>";
        }
        d.SetLn(zeile);
        d.SetLn(u"</tr>");
        kv::detail::ListeAbarbeiten(vb, OnFortschritt, abbruch, [&](const RowRec& row) {
            d.SetLn(u"<tr>");
            String z;
            // Splits the row's semicolon-separated text into fields. The loop below indexes by
            // grid column, so it needs an entry for each column up to spalten; column 0 is split
            // off even when it is not output.
            const std::vector<String> felder = kv::detail::ZeilenFelder(AnsiToString(row.Row), spalten);
            for (Integer c = start; c < spalten; ++c) {
                const String w = HTMLText(felder[size_t(c)]);
                z += c == start ? u"<td class='links'><p class='links'>" + w + u"</p></td>"
                                : u"<td class='inhalt'><p class='inhalt'>" + w + u"</p></td>";
            }
            d.SetLn(z);
            d.SetLn(u"</tr>");
        });
        // Written after a cancel too, so a page cut short still has its closing tags.
        HTMLListe_Fuss(d);
        if (!d.close()) Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
        ansicht.Zurueck();
    } catch (...) {
        // The file needs no closing here, because the destructor of d did that while the exception
        // left the try block or will do so on the rethrow.
        kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
        throw;
    }
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
    // A cancelled run keeps its file but does not open it. The hook may be unset, in which case
    // nothing is opened.
    if (!abbruch)
        if (const auto& go = MessageDialogHooks().Go2Internet) go(name);
    return true;
}

// ---------------------------------------------------------------------------------------------
// CSV: controller and form

TToolsListeCSVCtrl::~TToolsListeCSVCtrl() { delete Form; }

// As in the HTML dialog, accepting stores the choices, while the form's OK handler does the
// writing through ErstelleDatei().
bool TToolsListeCSVCtrl::Execute() {
    if (!ZDVonBis) return false;
    return kv::detail::ListeDialogLauf(
        u"TToolsListeCSVCtrl.Execute",
        [this] {
            if (!Form) Form = new TToolsListeCSVForm(Application, this);
            TToolsListeCSVCtrlRec r;
            kv::detail::ListeBereichFuellen(*ZDVonBis, r, Uebersetze(u"Darstellung der gesamten Liste"));
            const String datei = GespeicherteDatei(u"exportl", Nr);
            r.lDatei_s = datei.empty() ? Platzhalter() : datei;
            // The setting is stored inverted: nonzero means fixed width, so a zero entry means
            // CSV. Missing settings or a list number outside 1 to 30 also give CSV.
            r.rCSV_b =
                !(oSetups && Nr >= 1 && Nr <= 30 && oSetups->getWeitere()->ExportdialogEinstellungcsv[size_t(Nr - 1)]);
            if (!kv::detail::ZeigeListeDialog(*Form, r)) return false;
            Speichere(r);
            return true;
        },
        [this] {
            delete Form;
            Form = nullptr;
        });
}

// Stores range, export type and file name. The settings are changed on a copy and set as a whole;
// list 1 uses entry 0 and list 30 entry 29. The placeholder and an empty name are skipped, which
// leaves a previously stored name in place. An ending is added only where the name has none.
void TToolsListeCSVCtrl::Speichere(const TToolsListeCSVCtrlRec& R) {
    if (ZDVonBis) kv::detail::ListeBereichZurueck(*ZDVonBis, R);
    if (oSetups && Nr >= 1 && Nr <= 30) {
        ToSetupWeitere w = *oSetups->getWeitere();
        w.ExportdialogEinstellungcsv[size_t(Nr - 1)] = R.rCSV_b ? 0 : 1;
        oSetups->setWeitere(std::move(w));
    }
    if (!R.lDatei_s.empty() && R.lDatei_s != Platzhalter())
        Verzeichnisse().SchreibePrim(MitEndung(R.lDatei_s, R.rCSV_b ? u".csv" : u".txt"),
                                     ListenOrdnerSchluessel(u"exportl", Nr), u"");
}

bool TToolsListeCSVCtrl::ErstelleDatei(const TToolsListeCSVCtrlRec& R, const PFortschrittListendruck& OnFortschritt) {
    if (!ZDVonBis) return false;
    // Has to precede the run: the writer looks the file name up in the folder list, so a name just
    // picked in the form would otherwise not be used. The export type, by contrast, is passed
    // directly.
    Speichere(R);
    return kv::detail::ListeAusgabeLauf(
        InDruck, [&] { return ToolsListeCSVFkt().ErstelleDatei(*ZDVonBis, OnFortschritt, R.rCSV_b, Nr); });
}

// Starts the save dialog at the current file, or without folder and name when none is chosen. The
// selected type sets filter and default ending, for CSV "(*.CSV)|*.CSV". An empty answer leaves R
// unchanged.
void TToolsListeCSVCtrl::GetDateiName(TToolsListeCSVCtrlRec& R) {
    const bool gewaehlt = !R.lDatei_s.empty() && R.lDatei_s != Platzhalter();
    const String dir = gewaehlt ? FileBase().ExtractFileDir(R.lDatei_s) : String();
    const String name = gewaehlt ? FileBase().ExtractFileName(R.lDatei_s) : String();
    const String art = R.rCSV_b ? u"CSV" : u"TXT";
    const String s = SysDialogs().GetSaveDateiname(String(), dir, name,
                                                   Uebersetze(u"Textdateien") + u" (*." + art + u")|*." + art, art);
    if (!s.empty()) R.lDatei_s = s;
}

TToolsListeCSVForm::TToolsListeCSVForm(TComponent* aowner, TToolsListeCSVCtrl* ctrl)
    : TListeBereichForm(aowner, 420, 300), Ctrl(ctrl) {
    SetCaption(u"Listenexport");
    lCaption1->SetCaption(u"Export-Einstellungen");
    // The form's own controls are placed relative to this offset, so they move along with the
    // inherited range section above them.
    const Integer oben = EigenerTeilOben();
    Panel1 = new TqkPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetTag(10004);
    Panel1->SetBounds(16, oben, 388, 24);
    lCaption2 = new TLabel(this);
    lCaption2->SetParent(Panel1);
    lCaption2->SetBounds(4, 4, 380, 16);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(u"Dateiname und Exporttyp");
    ldatei = new TLabel(this);
    ldatei->SetParent(this);
    ldatei->SetBounds(24, oben + 36, 260, 16);
    // Shows an "&" in a path literally instead of turning it into an underlined shortcut letter.
    ldatei->SetShowAccelChar(false);
    btndatei = new TqkBitBtn(this);
    btndatei->SetParent(this);
    btndatei->SetBounds(296, oben + 30, 108, 28);
    btndatei->SetCaption(u"ändern...");
    btndatei->OnClick = [this](TObject* s) { btndateiClick(s); };
    rcsv = new TRadioButton(this);
    rcsv->SetParent(this);
    rcsv->SetBounds(24, oben + 66, 380, 20);
    rcsv->SetCaption(u"mit Semikolon getrennte Werte (*.CSV)");
    rtxt = new TRadioButton(this);
    rtxt->SetParent(this);
    rtxt->SetBounds(24, oben + 90, 380, 20);
    rtxt->SetCaption(u"Werte mit fester Feldbreite (*.TXT)");
    btnendekv4->SetqkKind(bkOK);
    btnendekv4->OnClick = [this](TObject* s) { btnendekv3Click(s); };
    btnabbruchkv4->OnClick = [this](TObject* s) { btnabbruchkv3Click(s); };
    InitForm();
    FormCreate();
}

void TToolsListeCSVForm::DatenInForm(const TToolsListeCSVCtrlRec& R) {
    BereichInForm(R);
    ldatei->SetCaption(R.lDatei_s);
    rcsv->SetChecked(R.rCSV_b);
    rtxt->SetChecked(!R.rCSV_b);
}

void TToolsListeCSVForm::DatenAusForm(TToolsListeCSVCtrlRec& R) {
    BereichAusForm(R);
    // The label is where the form keeps the file name, so its caption must remain the plain name
    // or the placeholder, without added decoration.
    R.lDatei_s = ldatei->Caption();
    R.rCSV_b = rcsv->Checked();
}

void TToolsListeCSVForm::btnendekv3Click(TObject*) {
    OKKlick([this](const PFortschrittListendruck& f) {
        TToolsListeCSVCtrlRec r;
        DatenAusForm(r);
        return Ctrl && Ctrl->ErstelleDatei(r, f);
    });
}

void TToolsListeCSVForm::btnabbruchkv3Click(TObject*) { AbbruchKlick(Ctrl && Ctrl->InDruck); }

void TToolsListeCSVForm::btndateiClick(TObject*) {
    LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
    // Passes the whole form state through a record, so the file dialog sees the radio button
    // currently selected and the other inputs come back unchanged. After a cancelled file dialog
    // the old name is written back.
    TToolsListeCSVCtrlRec r;
    DatenAusForm(r);
    if (Ctrl) Ctrl->GetDateiName(r);
    DatenInForm(r);
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

// ---------------------------------------------------------------------------------------------
// CSV: the file

TToolsListeCSVFkt& ToolsListeCSVFkt() {
    static TToolsListeCSVFkt f;
    return f;
}

namespace {

// The fields of all lines as 8-bit texts (system code page) in blocks of a megabyte, with the
// length of each field, so that a large list stays small in memory until the column widths are
// known. They are read back in the order they were added.
class TExportZeilen {
public:
    // Remembers the index of the line's first field. It has to be called before the line's first
    // Feld(), which works out its column from this entry.
    void NeueZeile() { zeilen_.push_back(uint32_t(laengen_.size())); }
    void Feld(const String& wert) {
        const AnsiString a = StringToAnsi(wert);
        // A block is never filled beyond its reserved capacity, so its text is not moved while it
        // grows. A field that does not fit in the rest starts a new block, and one larger than a
        // megabyte gets a block of its own size.
        if (bloecke_.empty() || bloecke_.back().size() + a.size() > bloecke_.back().capacity()) {
            bloecke_.emplace_back();
            bloecke_.back().reserve(std::max<size_t>(a.size(), 1u << 20));
        }
        bloecke_.back() += a;
        laengen_.push_back(uint32_t(a.size()));
        // The column is the field's distance from the start of its line: with lines starting at 0
        // and 3, the field with index 4 is in column 1.
        const size_t spalte = laengen_.size() - 1 - zeilen_.back();
        if (breiten_.size() <= spalte) breiten_.resize(spalte + 1, 0);
        breiten_[spalte] = std::max(breiten_[spalte], a.size());
    }
    size_t Zeilen() const { return zeilen_.size(); }
    // The next line's start, or the total for the last line, minus this line's start: starts 0 and
    // 3 with 5 fields give 3 and 2. Lines may therefore differ in length.
    size_t Felder(size_t z) const { return (z + 1 < zeilen_.size() ? zeilen_[z + 1] : laengen_.size()) - zeilen_[z]; }
    size_t Breite(size_t f) const { return f < breiten_.size() ? breiten_[f] : 0; }
    // The next field in the order of adding. A field never spans two blocks, so a field that
    // reaches past the end of its block lies at the start of the next.
    std::string_view Naechstes() {
        // There is no bounds check and no way back: the caller makes one call per field, line by
        // line, in a single pass. The returned view points into the block and stays valid while
        // the blocks exist unchanged.
        const size_t n = laengen_[feld_++];
        if (offset_ + n > bloecke_[block_].size()) {
            ++block_;
            offset_ = 0;
        }
        const std::string_view w = std::string_view(bloecke_[block_]).substr(offset_, n);
        offset_ += n;
        return w;
    }

private:
    std::deque<std::string> bloecke_;
    std::deque<uint32_t> laengen_;
    std::deque<uint32_t> zeilen_;
    std::vector<size_t> breiten_;
    // Read position: the index of the next field, its block and the offset within that block.
    size_t feld_ = 0, block_ = 0, offset_ = 0;
};

// The fixed-width text's form of a field: line breaks and tabs as blanks, ";" as ",".
String TextFeld(String s) {
    // Replaces one character by one, so a CR LF becomes two blanks. It is applied before the field
    // is stored, so the measured widths match what is written.
    for (Char& c : s) {
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
        else if (c == u';') c = u',';
    }
    return s;
}

}  // namespace

// Runs in two passes: it first collects captions and rows in the table layout, then writes them
// line by line. A missing file name or a file that cannot be created ends the run before any
// progress is reported.
bool TToolsListeCSVFkt::ErstelleDatei(TZDVonBis& vb, const PFortschrittListendruck& OnFortschritt, bool csv, Integer Nr) {
    const String name = GespeicherteDatei(u"exportl", Nr);
    if (name.empty()) {
        Messages().qkFehler(Uebersetze(u"Kein Dateiname angegeben!"));
        return false;
    }
    std::FILE* f = std::fopen(StringToUtf8(name).c_str(), "wb");
    if (!f) {
        Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
        return false;
    }
    bool abbruch = false;
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFInit, String(), abbruch);
    bool schreibfehler = false;
    try {
        TTabellenansicht ansicht(vb.brow);
        const Integer spalten = vb.brow ? vb.brow->GridColCount() : 0;
        TExportZeilen zeilen;
        // The fixed-width text takes each field in its own form; the CSV keeps the value.
        auto feld = [&](const String& w) { zeilen.Feld(csv ? w : TextFeld(w)); };
        // The captions form the first line and count towards the column widths like any other
        // field.
        zeilen.NeueZeile();
        for (Integer c = 0; c < spalten; ++c) feld(Trim(vb.brow->GridColCaption(c)));
        kv::detail::ListeAbarbeiten(vb, OnFortschritt, abbruch, [&](const RowRec& row) {
            zeilen.NeueZeile();
            for (const String& w : kv::detail::ZeilenFelder(AnsiToString(row.Row), spalten)) feld(w);
        });
        std::string puffer;
        // Gathers output into pieces of at least 65536 bytes; the call with ende set writes the
        // remainder, however small. A failed write is only noted, so one message appears after the
        // file is closed instead of one per piece.
        auto raus = [&](bool ende) {
            if (puffer.size() < (1u << 16) && !ende) return;
            if (std::fwrite(puffer.data(), 1, puffer.size(), f) != puffer.size()) schreibfehler = true;
            puffer.clear();
        };
        for (size_t z = 0; z < zeilen.Zeilen(); ++z) {
            for (size_t i = 0; i < zeilen.Felder(z); ++i) {
                const std::string_view w = zeilen.Naechstes();
                if (csv) {
                    // The same quoting rule as CSVFeld(), applied to the stored 8-bit text: a;b is
                    // written as "a;b"; with the separator after the closing quote.
                    if (w.find_first_of(";\"\r\n") == std::string_view::npos) {
                        puffer += w;
                    } else {
                        puffer += '"';
                        for (char c : w) {
                            if (c == '"') puffer += '"';
                            puffer += c;
                        }
                        puffer += '"';
                    }
                    puffer += ';';
                } else {
                    puffer += w;
                    // Pads to the column's longest entry plus two blanks: with a width of 5, abc
                    // gets 4 blanks. The subtraction cannot go below zero, because the width is
                    // the maximum over all fields of that column. Widths are counted in bytes of
                    // the system code page.
                    puffer.append(zeilen.Breite(i) + 2 - w.size(), ' ');
                }
            }
            puffer += "\r\n";
            raus(false);
        }
        raus(true);
        ansicht.Zurueck();
    } catch (const Exception&) {
        // The run ends as after its last record; what was written stays.
        ProtokolliereAusnahme(u"TToolsListeCSVFkt.ErstelleDatei");
    } catch (...) {
        // Other exceptions are passed on, which skips the normal close below, so the plain file
        // handle has to be closed here.
        std::fclose(f);
        kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
        throw;
    }
    // Closing flushes what is still buffered, so its result joins the write errors before the one
    // message is shown.
    if (std::fclose(f) != 0) schreibfehler = true;
    if (schreibfehler) Messages().qkFehler(Uebersetze(u"Datei kann nicht erstellt werden.") + u" (" + name + u")");
    kv::detail::MeldeFortschritt(OnFortschritt, eListendruckFEnd, String(), abbruch);
    return true;
}
