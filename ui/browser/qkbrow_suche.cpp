// The quick search of a record list: the delayed search of the footer's field, narrowing to a key
// range or moving the bar, the "Zeile" switch, the year choice, the field's keys and its
// information panel; the count of found entries and the highlight of the field.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>

namespace {
// Turns the text of the footer's field into a search in the list. SuchfeldChange stores the text
// and restarts a timer, and SuchfeldChangePrim searches when it fires; the switch and the year
// choice stop the timer and search at once. With SQLite and the switch off, the list is narrowed
// to the keys between two bounds; otherwise the driver looks up one entry and the bar moves to it.
// Focus and mouse handlers colour the field, and suchfeldgross makes sure that leaving undoes only
// what entering did.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
// Without settings the general functions count as switched on.
bool IstKV7Allg() { return oSetups ? oSetups->KV7Fkt(eKV7FktAllg) : true; }
TColor Hauptgrund() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clBtnFace; }

// Upper case without blanks, for comparing keys of the SQL tables.
String OhneLeer(const String& s) {
    String r;
    for (char16_t c : s)
        if (c != u' ') r += c;
    return oStrings ? oStrings->AnsiUpperCase(r) : r;
}

// The record before the driver's work record in the order of the key. The SQL driver's step back
// from the one-row result of a search can stay on the same record; the key walk then finds the
// entry before.
bool Vorige(TdbTreiber* d, Byte key) {
    // Number and key are taken first, because the step back moves the work record they are read
    // from.
    const Integer ref0 = d->trGetWorkRefNr();
    String k = d->trBuildkeywithnumber(key);
    // Other drivers are believed when they report a step; for SQLite the record number must also
    // have changed.
    if (d->trVorige(key) && (!d->SqLiteTreiber || d->trGetWorkRefNr() != ref0)) return true;
    if (!d->SqLiteTreiber || ref0 <= 0) return false;
    Integer ref = ref0;
    if (!d->trFindKeyAndRef(key, ref, k, 0)) return false;
    // The walk changes ref and k, not the work record, so the record found has to be loaded by its
    // number at the end.
    return d->trPrevKey(key, ref, k) && ref != ref0 && d->trFindByRef(ref);
}
}  // namespace

namespace kv::detail {
// The upper bound of a narrowing by text: the text followed by the highest key character up to
// the key's length, so that every key that begins with the text lies inside.
String BrowSuchObergrenze(const String& s) {
    constexpr size_t kKeyLaenge = 200;
    String r = s.substr(0, kKeyLaenge);
    // "DL1" is filled up with 197 characters to 200. A text that already has 200 gets one more,
    // which the cut below removes, so the bound equals the text; an empty text gives a bound of
    // 200 fill characters.
    r.append(std::max<size_t>(kKeyLaenge - r.size(), 1), u'\xFF');
    return r.substr(0, kKeyLaenge);
}
}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Typing and its delay

void TqkBrow::SuchfeldChange(TObject*) {
    if (!PBrowser || Suchfelddontchange || !eFooterSuchFeld) return;
    const String text = eFooterSuchFeld->Text();
    if (btnfootersuchereset) btnfootersuchereset->SetVisible(!text.empty());
    const String s = oStrings->KeyStr2Str(SuchFeld2KeyStr());
    // A hidden switch counts as off even if it is still checked.
    const bool zeile = checkboxFooterSuchfeldSQL && checkboxFooterSuchfeldSQL->Checked() && checkboxFooterSuchfeldSQL->Visible();
    if (s.empty() && zeile) return;
    suchfelds = s;
    if (TComboBox* j = comboboxFooterSuchfeldJahr) {
        if (s == text && !s.empty() && j->Visible()) return;
        // An emptied field falls back to the chosen year, so the list returns to that year and not
        // to its full length.
        if (cSuchfeldJahrVisible && j->Visible() && s.empty()) suchfelds = j->Text();
    }
    if (!suchfeldtimer) {
        suchfeldtimer = new TTimer(this);
        suchfeldtimer->SetEnabled(false);
        suchfeldtimer->SetInterval(700);
        suchfeldtimer->OnTimer = [this](TObject* t) { SuchfeldTimerOnTimer(t); };
    }
    // Stopped and started again on each change, so the delay counts from the last key typed.
    suchfeldtimer->SetEnabled(false);
    const bool lang = s.size() > 4;
    Cardinal intervall = 0;
    // Short texts wait for more typing, while longer or empty ones run almost at once: "DL1A"
    // waits 700 ms, "DL1AB" 10 ms. With the long interval set, a short text or one with a blank
    // waits 1500 ms.
    if (!suchfeldtimerintervallgross)
        intervall = s.empty() || lang ? 10 : 700;
    else
        intervall = s.empty() || (lang && s.find(u' ') == String::npos) ? 10 : 1500;
    suchfeldtimer->SetInterval(intervall);
    suchfeldtimer->SetEnabled(true);
    suchfeldtimer->Update();
}

void TqkBrow::SuchfeldTimerOnTimer(TObject*) {
    // Makes the timer fire once per change instead of repeating the search.
    if (suchfeldtimer) suchfeldtimer->SetEnabled(false);
    SuchfeldChangePrim(suchfelds);
}

void TqkBrow::SuchfeldSQLOnClick(TObject*) {
    if (suchfeldtimer) suchfeldtimer->SetEnabled(false);
    // A range left over from narrowing would hide the rows outside it, so both bounds are opened
    // before the bar is moved through the list.
    if (checkboxFooterSuchfeldSQL && checkboxFooterSuchfeldSQL->Checked()) SetLowHighKey(TKeyStr{}, TKeyStr{});
    SuchfeldChangePrim(suchfelds);
}

void TqkBrow::cSuchfeldJahrOnChange(TObject*) {
    if (!cSuchfeldJahrVisible || !comboboxFooterSuchfeldJahr) return;
    // A search still waiting from typing would otherwise run after this one and replace its
    // result.
    if (suchfeldtimer) suchfeldtimer->SetEnabled(false);
    suchfelds = comboboxFooterSuchfeldJahr->Text();
    SuchfeldChangePrim(suchfelds);
}

// ---------------------------------------------------------------------------------------------
// One search

void TqkBrow::SuchfeldChangePrim(const String& ss) {
    if (!PBrowser || !PBrowser->UsedDriver) return;
    Trace(u"TqkBrow.SuchfeldChangePrim (" + ss + u")", 1);
    const bool zeile = checkboxFooterSuchfeldSQL && checkboxFooterSuchfeldSQL->Checked() && checkboxFooterSuchfeldSQL->Visible();
    const Word k = GetCurrentKeyNr();
    if (getBrowTreiberTyp() == eTreiberSQLite && !zeile) {
        // The owner may do the search itself; true from its handler ends the work here.
        if (OnSuchFeldChange && OnSuchFeldChange(ss)) {
            Trace(u"TqkBrow.SuchfeldChangePrim", 2);
            return;
        }
        TdbTreiber* t = dbFeld ? dbFeld->getDB() : nullptr;
        // On a number key a number is searched for exactly, with the same lower and upper bound:
        // 145 does not bring up 1450. Other text gets the filled upper bound and finds what begins
        // with it.
        const bool nummer = t && t->SqLiteTreiber && t->SqLiteTreiber->KeyIstNr(static_cast<Byte>(k)) &&
                            (ss.empty() || oStrings->IstZahl(ss, false));
        const String hoch = nummer ? ss : kv::detail::BrowSuchObergrenze(ss);
        SetLowHighKey(oStrings->Str2KeyStr(ss.substr(0, 200)), oStrings->Str2KeyStr(hoch));
        SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        UpdateNachSuche();
    } else {
        TdbTreiber* d = PBrowser->UsedDriver;
        const Byte key = static_cast<Byte>(k);
        bool found = d->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle, u"");
        if (found) {
            // The driver may stop at an entry that does not begin with the text. Isam keys are
            // compared exactly; for the others blanks and case are ignored, so "dl1" agrees with
            // "DL1ABC".
            const String gefunden = d->trBuildkeywithnumber(key);
            const bool gleich = getBrowTreiberTyp() == eTreiberIsam
                                    ? gefunden.substr(0, ss.size()) == ss
                                    : OhneLeer(gefunden.substr(0, ss.size())) == OhneLeer(ss);
            // Without a true match the bar goes to the entry before the place found. If there is
            // none, the search is repeated, as the attempt to step back may have moved the work
            // record.
            if (!gleich && !Vorige(d, key)) found = d->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle, u"");
        }
        if (found) {
            const String key_ = d->trBuildkeywithnumber(key);
            // Isam is positioned by the key alone; the other drivers also get the record number,
            // which tells entries with equal keys apart.
            if (getBrowTreiberTyp() == eTreiberIsam)
                SetAndUpdateBrowserEx(key_, 0, eBrowRefExakt, true);
            else
                SetAndUpdateBrowserEx(key_, d->trGetWorkRefNr(), eBrowRefExakt, false);
        }
    }
    Trace(u"TqkBrow.SuchfeldChangePrim", 2);
}

void TqkBrow::UpdateNachSuche() {
    if (FOnUpdateNachSuche) FOnUpdateNachSuche();
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse of the field

void TqkBrow::SuchfeldOnKeyDown(TObject*, Word& Key, TShiftState Shift) {
    // The arrow keys up (38) and down (40) and combinations with a shift state go to the list, so
    // the bar can be moved while the field has the focus.
    if (Shift != 0 || Key == 38 || Key == 40) KeyDown(Key, Shift);
    // Escape (27) and Delete (46) empty the whole field; Key is set to 0 so that the edit control
    // does not handle the key as well.
    if (Key == 27 || Key == 46) {
        Key = 0;
        eFooterSuchFeld->SetText(u"");
    }
}

void TqkBrow::SuchfeldMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {
    if (eFooterSuchFeld) eFooterSuchFeld->SelectAll();
}

// ---------------------------------------------------------------------------------------------
// The information panel

void TqkBrow::FootersucheinfoOnClick(TObject*) {
    if (!pFootersucheinfo || !shapefootersucheklein) return;
    // A second click on the same button closes the panel.
    if (pFootersucheinfo->Visible()) {
        pFootersucheinfo->SetVisible(false);
        return;
    }
    const Integer f = RemFontX(1.0, lFootersucheinfotext);
    lFootersucheinfotext->Font().SetSize(f);
    btnFootersucheinfoschliessen->Font().SetSize(f);
    lFootersucheinfotext->Margins().SetBounds(Wert2ScreenX(20, eFontFaktorWidth), Wert2ScreenX(10, eFontFaktorHeight),
                                              Wert2ScreenX(20, eFontFaktorWidth), Wert2ScreenX(10, eFontFaktorHeight));
    const Integer w = shapefootersucheklein->Width();
    pFootersucheinfo->SetWidth(w);
    pFootersucheinfo->Constraints().MaxWidth = w;
    pFootersucheinfo->Constraints().MinWidth = w / 2;
    // Automatic sizing is off while the width is set and comes back after the caption, so that the
    // height follows the wrapped text. With w = 400 and side margins of 20 the text gets 360.
    lFootersucheinfotext->SetAutoSize(false);
    lFootersucheinfotext->SetWidth(w - lFootersucheinfotext->Margins().Left() - lFootersucheinfotext->Margins().Right());
    if (!QkUseThemes()) {
        lFootersucheinfotext->SetStyleName(u"Windows");
        lFootersucheinfotext->SetStyleElements(0);
        const TColor grund = Color();
        lFootersucheinfotext->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(grund, 0));
    }
    lFootersucheinfotext->SetCaption(Uebersetze(u"Gebe hier einen Suchbegriff ein, der der aktuellen Sortierung entspricht. Ist die "
                                                u"Liste z.B. nach Datum sortiert, kann hier also ein Datum eingetragen werden."));
    lFootersucheinfotext->SetAutoSize(true);
    // The two controls may have different parents, so the upper right corner of the search frame
    // is converted by way of the screen. The panel's lower right corner is put there: for a corner
    // at 500, 300 and a panel of 400 by 120 it starts at 100, 180.
    const TPoint ecke = shapefootersucheklein->Parent()->ClientToScreen({shapefootersucheklein->Left() + w, shapefootersucheklein->Top()});
    const TPoint p = pFootersucheinfo->Parent()->ScreenToClient(ecke);
    pFootersucheinfo->SetLeft(p.X - pFootersucheinfo->Width());
    pFootersucheinfo->SetTop(p.Y - pFootersucheinfo->Height());
    pFootersucheinfo->SetVisible(true);
    pFootersucheinfo->BringToFront();
}

void TqkBrow::FootersucheinfoOnResize(TObject*) {
    if (!btnFootersucheinfoschliessen || !pFootersucheinfo) return;
    btnFootersucheinfoschliessen->SetTop(0);
    // Keeps the close button in the upper right corner when the panel's width changes.
    btnFootersucheinfoschliessen->SetLeft(pFootersucheinfo->Width() - btnFootersucheinfoschliessen->Width());
}

// ---------------------------------------------------------------------------------------------
// Count of found entries and the highlight of the field. Lists without the search parts skip
// what they lack.

void TqkBrow::SetSucheAnzahl(Integer i) {
    if (!lFootersucheanzahl) return;
    // A negative count clears the display, while 0 is shown as a number.
    lFootersucheanzahl->SetCaption(i < 0 ? String() : IntToStr(i));
    AnpassungPanels();
}

void TqkBrow::SuchfeldMouseEnter(TObject*) {
    if (!eFooterSuchFeld) return;
    const enumFarbschema schema = QkFarbschema();
    bool gesetzt = true;
    if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7)
        eFooterSuchFeld->SetColor(QkColorSwitch(Hauptgrund(), u"Edit", u"Hintergrund"));
    else if (IstKV7Allg() && !QkUseThemes())
        eFooterSuchFeld->SetColor(clWhite);
    else
        gesetzt = false;
    // The frame follows the field only if a colour was set; in other schemes both keep theirs.
    if (gesetzt && shapefootersucheklein) shapefootersucheklein->Brush().SetColor(eFooterSuchFeld->Color());
}

void TqkBrow::SuchfeldMouseLeave(TObject*) {
    if (!eFooterSuchFeld) return;
    TqkForm* f = GetSkalForm();
    // While the field has the focus it stays highlighted, even when the mouse moves away.
    if (!f || f->ActiveControl() == eFooterSuchFeld) return;
    const enumFarbschema schema = QkFarbschema();
    bool gesetzt = true;
    if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7)
        eFooterSuchFeld->SetColor(QkColorSwitch(clWhite, u"Panel", u"Hintergrund"));
    else if (IstKV7Allg() && !QkUseThemes())
        eFooterSuchFeld->SetColor(static_cast<TColor>(0x02F4F4F4));
    else
        gesetzt = false;
    if (gesetzt && shapefootersucheklein) shapefootersucheklein->Brush().SetColor(eFooterSuchFeld->Color());
}

void TqkBrow::SuchfeldOnEnter(TObject* Sender) {
    if (!eFooterSuchFeld) return;
    SuchfeldMouseEnter(Sender);
    if (!IstKV7Allg()) return;
    // Set before the layout call so that the panels are arranged for the state with focus.
    suchfeldgross = true;
    AnpassungPanels();
    if (QkFarbschema() == eFarbschemaNachtKV7) eFooterSuchFeld->SetColor(QkColorSwitch(0, u"Edit", u"Hintergrund"));
    if (btnFootersucheinfo) btnFootersucheinfo->SetVisible(true);
}

void TqkBrow::SuchfeldOnExit(TObject* Sender) {
    if (!eFooterSuchFeld) return;
    SuchfeldMouseLeave(Sender);
    // If entering did not enlarge the field, there is no layout or info button to put back.
    if (!suchfeldgross) return;
    suchfeldgross = false;
    if (btnFootersucheinfo) btnFootersucheinfo->SetVisible(false);
    AnpassungPanels();
    if (QkFarbschema() == eFarbschemaNachtKV7) eFooterSuchFeld->SetColor(QkColorSwitch(0, u"Panel", u"Hintergrund"));
}

void TqkBrow::SuchfeldKlick(TObject*) {
    if (!eFooterSuchFeld) return;
    if (eFooterSuchFeld->CanFocus())
        if (TqkForm* f = GetSkalForm()) f->SetActiveControl(eFooterSuchFeld);
    // A click on a field that still holds text starts its search again, with the usual delay.
    if (!eFooterSuchFeld->Text().empty()) SuchfeldChange(eFooterSuchFeld);
}

void TqkBrow::SuchfeldRahmenMouseDown(TObject* Sender, TMouseButton, TShiftState, Integer, Integer) { SuchfeldKlick(Sender); }
