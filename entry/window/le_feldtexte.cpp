// Texts that a QSO field cannot store: the logbook record keeps its values as 8-bit texts
// (Windows-1252), so a character outside that set (日本, Сергей, Łukasz) would come back as "?". Such a
// text is not written; it stays in its field, the user is told which field and characters, and
// the save refuses the QSO until the text is corrected.
#include "entry/window/logeingabe.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"

namespace {

// The characters of the text that have no 8-bit form, each once, in their order.
String FremdeZeichen(const String& text) {
    String r;
    for (Char c : text)
        if (CharToAnsiChar(c) == '?' && c != u'?' && r.find(c) == String::npos) r += c;
    return r;
}

// The caption of a label without its accelerator marks.
String OhneMarke(const String& s) {
    String r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size() && s[i + 1] != u'&') continue;
        if (s[i] == u'&' && i + 1 < s.size()) ++i;
        r += s[i];
    }
    return r;
}

}  // namespace

TWinControl* TLogEingabeAM::FeldVonQSOFeld(Integer nr) {
    if (nr == 66) return Felder.memoLogNotiz;
    const std::vector<TLEFeldDef>& tabelle = LEFeldTabelle();
    const std::vector<TqkEdit*>& alle = Felder.Alle();
    TWinControl* gesperrt = nullptr;  // a field shown read-only for the moment still names its value
    for (size_t i = 0; i < tabelle.size() && i < alle.size(); ++i)
        if (tabelle[i].QSOFeld == nr) {
            if (!alle[i]->ReadOnly()) return alle[i];
            if (!gesperrt) gesperrt = alle[i];
        }
    return gesperrt;
}

void TLogEingabeAM::ZeigeAbgewieseneTexte() {
    const bool alt = changegesperrt;
    changegesperrt = true;
    for (const auto& [nr, a] : Tab().abgewiesen) {
        TWinControl* c = FeldVonQSOFeld(nr);
        if (auto* e = dynamic_cast<TEdit*>(c); e && e->Text() != a.text) e->SetText(a.text);
        if (auto* m = dynamic_cast<TMemo*>(c); m && m->Text() != a.text) m->SetText(a.text);
    }
    changegesperrt = alt;
}

bool TLogEingabeAM::MeldeAbgewieseneTexte(bool beimSpeichern) {
    // The texts first: a box may let timers run that change the list.
    std::vector<String> zeilen;
    TWinControl* erstes = nullptr;
    for (auto& [nr, a] : Tab().abgewiesen) {
        if (a.gemeldet && !beimSpeichern) continue;
        a.gemeldet = true;
        TWinControl* c = FeldVonQSOFeld(nr);
        if (!erstes) erstes = c;
        String name;
        if (auto* e = dynamic_cast<TEdit*>(c))
            if (TLabel* l = Felder.Label(e)) name = OhneMarke(l->Caption());
        if (c && c == Felder.memoLogNotiz && Felder.lmemoLogNotiz) name = OhneMarke(Felder.lmemoLogNotiz->Caption());
        // A caption cleared for the moment (while its field is re-laid) gives way to the table's.
        if (name.empty())
            for (const TLEFeldDef& d : LEFeldTabelle())
                if (d.QSOFeld == nr && d.Caption) {
                    name = Uebersetze(d.Caption);
                    break;
                }
        if (name.empty()) name = IntToStr(nr);
        zeilen.push_back(Uebersetze(u"Das Feld") + u" \"" + name + u"\" " + Uebersetze(u"kann diese Zeichen nicht speichern:") +
                         u" " + FremdeZeichen(a.text));
    }
    if (zeilen.empty()) return Tab().abgewiesen.empty();
    if (beimSpeichern) {
        // One box for the save, naming every field; the focus goes to the first.
        String text;
        for (const String& z : zeilen) text += z + u"\n";
        text += Uebersetze(u"Das QSO wird erst gespeichert, wenn der Text korrigiert ist.");
        Messages().qkAchtung(Uebersetze(u"ungültige Daten"), text);
        if (erstes && erstes->CanFocus()) erstes->SetFocus();
        return false;
    }
    for (const String& z : zeilen) Messages().qkAchtung(Uebersetze(u"ungültige Daten"), z);
    return Tab().abgewiesen.empty();
}
