// The entry tab strip's drawing and its header: the logbook of the current tab, "Log ändern" (the
// tab works on another logbook) and "Reitername ändern" (the tab's own name in its caption).
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "ui/menus/tools_fkt.h"

namespace {

TLabel* KopfLabel(TLogEingabeAM* w, TWinControl* parent, const char16_t* name, const String& text, bool klickbar) {
    auto* l = new TLabel(w);
    l->SetName(name);
    l->SetParent(parent);
    l->SetAutoSize(true);
    l->SetCaption(text);
    l->SetTop(8);
    if (klickbar) {
        l->Font().SetStyle(fsUnderline);
        l->SetCursor(crHandPoint);
    }
    return l;
}

}  // namespace

void TLogEingabeAM::BaueReiterKopf() {
    // The tabs are drawn by the window: the caption after its number, on white for the active tab.
    leTabs->Font().SetSize(std::max<Integer>(6, Integer(Font().Size() * 0.9 + 0.5)));
    leTabs->SetOwnerDraw(true);
    leTabs->OnDrawTab = [this](TPageControl* c, Integer i, const TRect& r, bool a) { leTabsDrawTab(c, i, r, a); };

    panelReiterKopf = new TPanel(this);
    panelReiterKopf->SetName(u"panelReiterKopf");
    panelReiterKopf->SetParent(leTabsuntergrundoben);
    panelReiterKopf->SetAlign(alRight);
    panelReiterKopf->SetBevelOuter(bvNone);
    panelReiterKopf->SetCaption(String());
    panelReiterKopf->SetWidth(300);
    leditorLogName = KopfLabel(this, panelReiterKopf, u"leditorLogName", Uebersetze(u"Log") + u": ", false);
    leditorLogName->SetLeft(8);
    lEditorLogAendern = KopfLabel(this, panelReiterKopf, u"lEditorLogAendern", Uebersetze(u"Log ändern"), true);
    lEditorLogAendern->SetVisible(false);  // the first tab has no other logbook
    lEditorLogAendern->OnClick = [this](TObject* s) { lEditorLogAendernClick(s); };
    lEditorReiternameAendern =
        KopfLabel(this, panelReiterKopf, u"lEditorReiternameAendern", Uebersetze(u"Reitername ändern"), true);
    lEditorReiternameAendern->OnClick = [this](TObject* s) { lEditorReiternameAendernClick(s); };
    eReitername = new TEdit(this);
    eReitername->SetName(u"eReitername");
    eReitername->SetParent(panelReiterKopf);
    eReitername->SetBounds(0, 4, 120, 22);
    eReitername->SetText(String());
    eReitername->SetVisible(false);
    eReitername->OnChange = [this](TObject* s) { eReiternameChange(s); };
    eReitername->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { eReiternameKeyDown(s, k, sh); };
    btnreitername = new TButton(this);
    btnreitername->TComponent::SetName(u"btnreitername");
    btnreitername->SetParent(panelReiterKopf);
    btnreitername->SetCaption(u"OK");
    btnreitername->SetBounds(0, 4, 36, 22);
    btnreitername->SetVisible(false);
    btnreitername->OnClick = [this](TObject* s) { btnReiternameClick(s); };
    if (TdbProject* p = dbProjectLEHaupt()) leditorLogName->SetCaption(Uebersetze(u"Log") + u": " + Trim(p->Name()));
    // A label that grew or shrank (new name, zoom, font) moves the ones after it.
    leditorLogName->OnResize = [this](TObject*) { PlatziereReiterKopf(); };
    lEditorLogAendern->OnResize = [this](TObject*) { PlatziereReiterKopf(); };
    PlatziereReiterKopf();
}

void TLogEingabeAM::leTabsDrawTab(TPageControl* Control, Integer TabIndex, const TRect& Rect, bool Active) {
    TCanvas& c = Control->Canvas();
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Active ? clWhite : clBtnFace);
    c.FillRect(Rect);
    // The sheet of the visible tab TabIndex (every entry tab is visible, the count is for safety).
    String text;
    for (Integer i = 0, n = 0; i < Control->PageCount(); ++i) {
        TTabSheet* s = Control->Pages(i);
        if (!s->TabVisible()) continue;
        if (n++ == TabIndex) {
            text = s->Caption();
            break;
        }
    }
    const size_t p = text.find(u':');
    if (p != String::npos) text = text.substr(p + 1);
    text = Trim(text);
    c.Font().SetColor(clBlack);
    c.Brush().SetStyle(bsClear);
    TRect r = Rect;
    DrawText(c.Handle(), text, -1, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TLogEingabeAM::PlatziereReiterKopf() {
    if (!leditorLogName) return;
    const Integer abstand = Wert2ScreenX(5, eFontFaktorNo);
    Integer rechts = leditorLogName->Left() + leditorLogName->Width();
    if (lEditorLogAendern->Visible()) {
        lEditorLogAendern->SetLeft(rechts + abstand);
        rechts = lEditorLogAendern->Left() + lEditorLogAendern->Width();
    }
    if (lEditorReiternameAendern->Visible()) {
        lEditorReiternameAendern->SetLeft(rechts + abstand);
        rechts = lEditorReiternameAendern->Left() + lEditorReiternameAendern->Width();
    }
    if (eReitername->Visible()) rechts = btnreitername->Left() + btnreitername->Width();
    panelReiterKopf->SetWidth(rechts + 2 * abstand);
}

void TLogEingabeAM::lEditorReiternameAendernClick(TObject*) {
    lEditorReiternameAendern->SetVisible(false);
    eReitername->SetText(Tab().TabSettings.sonst.reitername);
    eReitername->SetLeft(lEditorReiternameAendern->Left());
    btnreitername->SetLeft(eReitername->Left() + eReitername->Width() + 2);
    eReitername->SetVisible(true);
    btnreitername->SetVisible(true);
    PlatziereReiterKopf();
    if (eReitername->CanFocus()) eReitername->SetFocus();
}

void TLogEingabeAM::eReiternameChange(TObject*) { ChangeReiterAufschrift(); }

void TLogEingabeAM::eReiternameKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key != VK_RETURN) return;
    Key = 0;
    btnreitername->Click();
}

void TLogEingabeAM::btnReiternameClick(TObject*) {
    Tab().TabSettings.sonst.reitername = Trim(eReitername->Text());
    eReitername->SetVisible(false);
    btnreitername->SetVisible(false);
    lEditorReiternameAendern->SetVisible(true);
    PlatziereReiterKopf();
    ChangeReiterAufschrift();
}

void TLogEingabeAM::lEditorLogAendernClick(TObject*) {
    LEZusatzTrace(u"TLogEingabeAM.lEditorLogAendernClick in", 1);
    const Integer i = TabIndex();
    // The first tab always works on the window's logbook.
    if (i == 0) return;
    const Integer nr = ToolsFkt().AuswahlZuvuzev(false, Uebersetze(u"Log ändern"));
    TdbProject* alt = aktdbProjectLE();
    if (nr < 0 || (alt && nr == alt->autore())) return;
    auto neu = std::make_unique<TdbProject>(eProjectProject, nr, eDBFlushNein, eTreiberSQLite);
    // A number the logbook list does not know leaves the tab as it is.
    if (!neu->FindeNr(nr)) return;
    TLETab& t = Tab();
    EditorInQSO();
    // The tab's QSO objects stand on the old logbook; the call tables stay.
    t.dbQSOLE.reset();
    t.dbQSOLETemp.reset();
    t.dbQSOLEBehalten.reset();
    t.dbQSOLEOrig.reset();
    t.dbQSOLEDip.reset();
    t.eigenesLog = std::move(neu);
    t.dbProjectLE = t.eigenesLog.get();
    aktdbQSOLEHaupt();
    aktdbQSOLETemp();
    aktdbQSOLEBehalten();
    aktdbQSOLEOrig();
    aktdbQSOLEDip();
    neuschrifteinstellung = true;
    if (LEControlLog) {
        LEControlLog->LogAendernBrow(t.dbProjectLE);
        LEControlLog->UpdateZuvuzevEintraege();
    }
    leditorLogName->SetCaption(Uebersetze(u"Log") + u": " + Trim(t.dbProjectLE->Name()));
    lEditorReiternameAendern->SetVisible(true);
    eReitername->SetVisible(false);
    btnreitername->SetVisible(false);
    PlatziereReiterKopf();
    ChangeReiterAufschrift();
    // A new, empty QSO on the new logbook (the clear button's action, without its click lock).
    btnLEClearClickPrim(true);
    LEZusatzTrace(u"TLogEingabeAM.lEditorLogAendernClick out", 2);
}

void TLogEingabeAM::pagesQSOResize(TObject*) {
    if (closeverlangt || !pagesQSO) return;
    LEZusatzTrace(u"TLogEingabeAM.pagesQSOResize in", 1);
    const Integer w = pagesQSO->Width();
    // Favourites, other station, own station, notes; the QSO page keeps its caption. Below 200
    // the short texts go without their blanks.
    const char16_t* texte[4];
    if (w < Wert2ScreenX(300, eFontFaktorWidth)) {
        texte[0] = u"Fav", texte[1] = u"GStn", texte[2] = u"Eig", texte[3] = u"Bem";
    } else if (w < Wert2ScreenX(500, eFontFaktorWidth)) {
        texte[0] = u"Favoriten", texte[1] = u"GegenStn", texte[2] = u"EigStn", texte[3] = u"Notizen";
    } else {
        texte[0] = u"Favoriten", texte[1] = u"Gegenstation", texte[2] = u"Eigene Station", texte[3] = u"Notizen";
    }
    const bool schmal = w < Wert2ScreenX(200, eFontFaktorWidth);
    const size_t seiten[4] = {0, 2, 3, 4};
    for (size_t i = 0; i < 4; ++i)
        if (TTabSheet* t = tabsQSO[seiten[i]])
            t->SetCaption(schmal ? Uebersetze(texte[i]) : u"  " + Uebersetze(texte[i]) + u"  ");
    LEZusatzTrace(u"TLogEingabeAM.pagesQSOResize out", 2);
}
