/*
 * Builds the controls the service windows have in common and turns their progress rows into a file
 * or a print. Flaeche, Etikett and Knopf are the base: the heading, link, button bar and menu
 * builders call them and add caption, tag, font or handlers. The caller owns the layout, since
 * positions come in as arguments and MenueGruppe hands back the next free one. ProtokollFelder
 * splits a row for saving as well as for printing, so file and paper show the same five columns.
 * TNachrichtenTakt keeps the time of its last run, the only state held here.
 */
#include "online/services/dienst_fenster.h"

#include "core/facade/program_facade.h"
#include "exchange/import/import_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/print_service.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_ctrl.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/control_bau.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <chrono>

namespace kv::detail {

// Leaves a bare surface without bevel or text; builders that want a caption set it afterwards.
TPanel* Flaeche(TComponent* owner, TWinControl* parent, const String& name) {
    auto* p = Neu<TPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

TTabSheet* Seite(TComponent* owner, TPageControl* pages, const String& name, Integer tag) {
    auto* t = new TTabSheet(owner);
    t->SetName(name);
    t->SetPageControl(pages);
    t->SetTag(tag);
    return t;
}

TPanel* Kopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w) {
    TPanel* p = Flaeche(owner, parent);
    p->SetTag(10004);
    p->SetAlignment(taLeftJustify);
    p->SetCaption(u"  " + text);
    p->Font().SetStyle(fsBold);
    p->SetBounds(x, y, w, 22);
    return p;
}

// Automatic sizing is switched off so that the given bounds hold however long the translated text
// is. With h = 0 the label is one line, 18 high.
TLabel* Etikett(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w, Integer h,
                const String& name) {
    auto* l = Neu<TLabel>(owner, parent, name);
    l->SetAutoSize(false);
    l->SetCaption(text);
    if (h > 0) l->SetWordWrap(true);
    l->SetBounds(x, y, w, h > 0 ? h : 18);
    return l;
}

// Only the look of a link is made here; the caller has to attach the click handler.
TLabel* Link(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w, const String& name) {
    TLabel* l = Etikett(owner, parent, text, x, y, w, 0, name);
    l->Font().SetColor(clBlue);
    l->Font().SetStyle(fsUnderline);
    l->SetCursor(crHandPoint);
    return l;
}

TCheckBox* Box(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y, Integer w) {
    auto* c = Neu<TCheckBox>(owner, parent, name);
    c->SetCaption(text);
    c->SetBounds(x, y, w, 20);
    return c;
}

// With max = 0 no length limit is set.
TEdit* Feld(TComponent* owner, TWinControl* parent, const String& name, Integer x, Integer y, Integer w, Integer max) {
    auto* e = Neu<TEdit>(owner, parent, name);
    e->SetText(String());
    e->SetBounds(x, y, w, 22);
    if (max > 0) e->SetMaxLength(max);
    return e;
}

TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const String& name, const String& text, Integer x, Integer y,
                 Integer w) {
    auto* k = Neu<TqkBitBtn>(owner, parent, name);
    k->SetCaption(text);
    k->SetBounds(x, y, w, 28);
    return k;
}

// The two buttons stand at fixed places, 330 to 430 and 440 to 552, so the window must be at least
// 552 wide to show both.
TKnopfLeiste KnopfLeiste(TComponent* owner, TWinControl* parent, const String& hilfeName, const String& beendenName,
                         Integer hilfe, std::function<void()> beenden) {
    TKnopfLeiste l{};
    l.leiste = Flaeche(owner, parent, u"panelbuttons");
    l.leiste->SetTag(10010);
    l.leiste->SetAlign(alBottom);
    l.leiste->SetHeight(42);
    l.hilfe = Knopf(owner, l.leiste, hilfeName, Uebersetze(u"Hilfe"), 330, 7, 100);
    l.hilfe->SetqkKind(bkHelp);
    l.hilfe->OnClick = [hilfe](TObject*) { Application->HelpContext(hilfe); };
    l.beenden = Knopf(owner, l.leiste, beendenName, String(), 440, 7, 112);
    l.beenden->SetqkKind(bkCancel);
    // Caption, modal result and Cancel are set after the kind, so they hold whatever the kind
    // brings with it. The button then neither ends a modal window by itself nor answers to Escape;
    // only `beenden` decides what happens.
    l.beenden->SetCaption(Uebersetze(u"Beenden"));
    l.beenden->SetModalResult(mrNone);
    l.beenden->SetCancel(false);
    // The callback is moved into the button and may be empty, in which case a click does nothing.
    l.beenden->OnClick = [beenden = std::move(beenden)](TObject*) {
        if (beenden) beenden();
    };
    return l;
}

TqkMousePanel* MenuePanel(TqkForm* f, Integer breite) {
    auto* m = Neu<TqkMousePanel>(f, f, u"panelmenue");
    m->SetBevelOuter(bvNone);
    m->SetCaption(String());
    m->SetTag(10008);
    m->SetAlign(alLeft);
    m->SetWidth(breite);
    // Moving and leaving go to the same layout method, which gets the sender to tell the controls
    // apart. The form is held as a plain pointer; it owns the panel and so outlives it.
    m->OnMouseMove = [f](TObject* s, TShiftState, Integer, Integer) { LayoutObjekt().pagesMenueMouseMove(f, s); };
    m->OnMouseLeave = [f](TObject* s) { LayoutObjekt().pagesMenueMouseMove(f, s); };
    return m;
}

// Stacks the entries below the heading and sizes the group to fit. With n = 3 the entries end at
// 24 + 3 * 20 = 84, the group is 86 high and the answer is y + 92, which leaves a gap of 6 before
// the next group.
Integer MenueGruppe(TqkForm* f, TPanel* panelmenue, const char16_t* name, const String& kopf, const TMenueEintrag* e,
                    size_t n, Integer y, Integer breite, const std::function<void(TObject*)>& klick,
                    std::vector<TPanel*>& menue) {
    TPanel* g = Flaeche(f, panelmenue, name);
    g->SetTag(10006);
    TPanel* k = Flaeche(f, g);
    k->SetTag(10007);
    k->SetAlignment(taLeftJustify);
    k->SetCaption(u"  " + kopf);
    k->Font().SetStyle(fsBold);
    k->SetBounds(0, 0, breite - 12, 22);
    Integer gy = 24;
    for (size_t i = 0; i < n; ++i) {
        TPanel* p = Flaeche(f, g, e[i].name);
        p->SetTag(e[i].tag);
        p->SetAlignment(taLeftJustify);
        p->SetCaption(u"    " + Uebersetze(e[i].caption));
        p->SetBounds(0, gy, breite - 12, 20);
        p->SetCursor(crHandPoint);
        // All entries share one handler, so it has to find the page through the sender's tag.
        p->OnClick = klick;
        p->OnMouseMove = [f](TObject* s, TShiftState, Integer, Integer) { LayoutObjekt().pagesMenueMouseMove(f, s); };
        menue.push_back(p);
        gy += 20;
    }
    g->SetBounds(6, y, breite - 12, gy + 2);
    return y + gy + 8;
}

// `alt` is captured by reference and must live as long as the new procedure is installed. A second
// call with the same `alt` would store the new procedure in it and make it call itself without
// end.
void SchluckeDialogZeichen(TqkForm* f, std::function<void(TMessage&)>& alt) {
    alt = f->WindowProc;
    f->WindowProc = [&alt](TMessage& m) {
        if (m.Msg == CM_DIALOGCHAR) return;
        if (alt) alt(m);
    };
}

// Uses the steady clock, so a change of the system time neither blocks nor floods the queue.
// Handlers run inside this call, so the caller must expect its window's state to change, or the
// window to be asked to close, in between.
bool TNachrichtenTakt::Laufen() {
    const long long jetzt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count();
    if (letzte_ >= 0 && jetzt - letzte_ < ms_) return false;
    Application->ProcessMessages();
    // The time is read again after the queue has run, so the pause counts from its end: with 25
    // ms, a run from 0 to 40 lets the next one start at 65 at the earliest.
    letzte_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return true;
}

// Keeps empty fields, so positions stay fixed: "a; b;" gives "a", "b" and "". An empty line gives
// one empty field.
std::vector<String> ProtokollFelder(const String& s) {
    std::vector<String> r;
    String rest = s;
    for (;;) {
        const Integer p = Pos(u";", rest);
        if (p == 0) {
            r.push_back(Trim(rest));
            break;
        }
        r.push_back(Trim(Copy(rest, 1, p - 1)));
        rest = Copy(rest, p + 1, Length(rest));
    }
    return r;
}

namespace {
// A row with fewer fields yields empty text instead of reading past the end.
String FeldVon(const std::vector<String>& f, size_t i) { return i < f.size() ? f[i] : String(); }
}  // namespace

void SpeichereProtokoll(const String& praefix, const String& logbuchname, const std::vector<String>& zeilen) {
    const String name = SysDialogs().GetSaveDateiname(Uebersetze(u"Wo soll die Protokolldatei abgelegt werden ?"), String(),
                                                      praefix + Strings().Konvert2Filename(logbuchname) + u".txt", u"*.txt",
                                                      u"txt");
    if (name.empty()) return;
    std::vector<String> aus;
    for (const String& z : zeilen) {
        const std::vector<String> f = ProtokollFelder(z);
        String s;
        // Exactly five columns are written: short rows are filled with empty fields, and fields
        // after the fifth are dropped.
        for (size_t i = 0; i < 5; ++i) s += (i ? u"  ;  " : u"") + FeldVon(f, i);
        aus.push_back(s);
    }
    // HaengeAn appends, so an existing file has to go first or the new rows would follow the old
    // ones.
    DeleteFile(name);
    if (!HaengeAn(name, aus)) Messages().qkFehler(Uebersetze(u"Die Datei kann nicht geschrieben werden.") + u" " + name);
}

void DruckeProtokoll(const String& titel, const std::vector<String>& zeilen) {
    TPrintSS& d = PrintSS();
    if (!d.DoPrintDialog()) return;
    d.setPageParam(15, 15, 15, 15, 1.2, 21.0, 29.7);
    d.BegindocPrim(titel);
    d.setFontParam(u"Arial", 9, 0, clBlack);
    d.setlnParam(0, Integer(d.getZeilenhoehe(1.2)));
    for (const String& z : zeilen) {
        // Asks for room for one line before each row, so that a row is not begun below the page's
        // end.
        d.TestNeueSeite(1, true);
        const std::vector<String> f = ProtokollFelder(z);
        const double x[] = {0, 30, 60, 90, 100};
        // The last field gets 80 mm: from 100 to 180 mm it fills what the two 15 mm margins leave
        // of a 210 mm page.
        for (size_t i = 0; i < 5; ++i) d.textoutxmm(x[i], FeldVon(f, i), i == 4 ? 80 : 30);
        d.newln();
    }
    d.Enddoc();
}

// An installed EQSLImportAssistent hook takes precedence over the import module, whatever the
// source. Without the program facade the module's import starts with no parent form.
void StarteImportAssistent(TdbProject* logbuch, enumExtern quelle) {
    if (EQSLImportAssistent) {
        EQSLImportAssistent(logbuch, quelle);
        return;
    }
    if (!oImportFkt) {
        ZeigeModulFehlt(u"Importassistent");
        return;
    }
    ImportFkt().DoImport(oProgrammFkt ? ProgrammFkt().GetHauptSkalForm() : nullptr, quelle, logbuch);
}

}  // namespace kv::detail
