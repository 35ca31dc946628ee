// The values typed into the entry before the record takes them: a date, time, frequency, report or
// locator that cannot be read is refused with a notice naming the field, and its text stays in
// the field for correction; the save stores no QSO without a valid call or start time.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/ref/locator.h"

#include <cmath>
#include <string>

namespace {

constexpr Char kStrichNull = u'\u00D8';

bool Ziffer(Char c) { return c >= u'0' && c <= u'9'; }
bool Buchstabe(Char c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
Char Gross(Char c) { return c >= u'a' && c <= u'z' ? Char(c - u'a' + u'A') : c; }

String Bereinigt(const String& s) {
    String t = Trim(s);
    for (auto& c : t)
        if (c == kStrichNull) c = u'0';
    return t;
}

bool NurZiffern(const String& s, size_t von, size_t n) {
    if (von + n > s.size()) return false;
    for (size_t i = von; i < von + n; ++i)
        if (!Ziffer(s[i])) return false;
    return true;
}

Integer Zahl2(const String& s, size_t von) { return Integer((s[von] - u'0') * 10 + (s[von + 1] - u'0')); }

// A typed time as "hh:mm" or "hh:mm:ss"; empty when it is no time of day. The completion of the
// time fields comes first ("1234" is 12:34, "930" 09:30); six digits are hours, minutes and seconds.
String ZeitAusEingabe(const String& eingabe) {
    String t = Bereinigt(eingabe);
    if (t.empty()) return t;
    if (t.size() == 6 && NurZiffern(t, 0, 6))
        t = t.substr(0, 2) + u":" + t.substr(2, 2) + u":" + t.substr(4, 2);
    else
        t = Dates().VervollstaendigeUhrzeit(t);
    for (auto& c : t)
        if (c == u'.') c = u':';
    if (t.size() != 5 && t.size() != 8) return {};
    if (!NurZiffern(t, 0, 2) || t[2] != u':' || !NurZiffern(t, 3, 2)) return {};
    if (Zahl2(t, 0) > 23 || Zahl2(t, 3) > 59) return {};
    if (t.size() == 8 && (t[5] != u':' || !NurZiffern(t, 6, 2) || Zahl2(t, 6) > 59)) return {};
    return t;
}

// A typed date as "yyyy-mm-dd", completed as the date fields complete it ("15" is the 15th of
// this month, "0" today); empty when it is no day from 1900 to tomorrow.
String DatumAusEingabe(const String& eingabe) {
    const String t = Bereinigt(eingabe);
    if (t.empty()) return t;
    const ToDates& d = Dates();
    const Integer tag = d.DateStringToDate(d.VervollstaendigeDatum(t, false), u"yyyy-mm-dd");
    if (tag == BadDate || tag < d.DMYtoDate(1, 1, 1900) || tag > d.TodayUTC() + 1) return {};
    return d.DateToDateString(tag, u"yyyy-mm-dd");
}

// A frequency in MHz: digits with at most one decimal point or comma, above 0, at most six places
// before the decimals (the field's picture).
bool FrequenzGueltig(const String& eingabe) {
    String t = Bereinigt(eingabe);
    if (t.empty()) return true;
    size_t punkte = 0, vorne = 0, ziffern = 0;
    for (Char c : t) {
        if (c == u'.' || c == u',') {
            ++punkte;
        } else if (Ziffer(c)) {
            ++ziffern;
            if (punkte == 0) ++vorne;
        } else {
            return false;
        }
    }
    if (punkte > 1 || ziffern == 0 || vorne > 6) return false;
    for (auto& c : t)
        if (c == u',') c = u'.';
    try {
        const double f = std::stod(StringToUtf8(t));
        return f > 0 && std::isfinite(f);
    } catch (const std::exception&) {
        return false;  // checked above to be digits; a failure here is no frequency
    }
}

// A report: readability, strength (N for 9) and tone with a letter for the kind of tone and "+"
// with the decibels over S9 ("59", "599", "5NN", "59A", "59+20"), the decibels of the digital
// modes ("-12", "+05", "R-07"), or the letter reports of moonbounce ("O", "OOO", "RO", "RRR").
// An exchange after a blank ("599 001") is not part of the report.
bool RSTGueltig(const String& eingabe) {
    String t = Bereinigt(eingabe);
    if (t.empty()) return true;
    for (auto& c : t) c = Gross(c);
    const size_t blank = t.find(u' ');
    if (blank != String::npos) t.resize(blank);
    if (t == u"O" || t == u"OOO" || t == u"RO" || t == u"RRR") return true;
    size_t p = t[0] == u'R' && t.size() > 1 && (t[1] == u'+' || t[1] == u'-') ? 1 : 0;
    if (t[p] == u'+' || t[p] == u'-') {
        const size_t n = t.size() - p - 1;
        return (n == 1 || n == 2) && NurZiffern(t, p + 1, n);
    }
    auto staerke = [](Char c) { return (c >= u'1' && c <= u'9') || c == u'N'; };
    if (t.size() < 2 || t[0] < u'1' || t[0] > u'5' || !staerke(t[1])) return false;
    p = 2;
    if (p < t.size() && staerke(t[p])) ++p;
    if (p < t.size() && String(u"ACKSX").find(t[p]) != String::npos) ++p;
    if (p < t.size() && t[p] == u'+') {
        ++p;
        while (p < t.size() && Ziffer(t[p])) ++p;
    }
    return p == t.size();
}

// A locator of 4, 6 or 8 characters in capitals, with the locator correction of the entry: zero
// and the letter O swapped where the other belongs; past six characters only a digit pair stays.
bool LocatorAusEingabe(const String& eingabe, String& wert) {
    String t = Bereinigt(eingabe);
    for (auto& c : t) c = Gross(c);
    if (t.size() >= 8 && (Ziffer(t[6]) || t[6] == u'O') && (Ziffer(t[7]) || t[7] == u'O'))
        t.resize(8);
    else if (t.size() > 6)
        t.resize(6);
    for (size_t i = 0; i < t.size(); ++i) {
        const bool ziffer = i == 2 || i == 3 || i == 6 || i == 7;
        if (!ziffer && t[i] == u'0') t[i] = u'O';
        if (ziffer && t[i] == u'O') t[i] = u'0';
    }
    if (!t.empty()) {
        if (t.size() != 4 && t.size() != 6 && t.size() != 8) return false;
        const bool ok = oLocator ? Locator().CheckLocPrim(t)
                                 : t[0] >= u'A' && t[0] <= u'R' && t[1] >= u'A' && t[1] <= u'R' && NurZiffern(t, 2, 2);
        if (!ok || (t.size() == 8 && !NurZiffern(t, 6, 2))) return false;
    }
    wert = t;
    return true;
}

// A field named by its caption as the window shows it (without accelerator mark and colon).
String FeldCaption(const TLEFelder& f, const TEdit* e, const String& ersatz) {
    if (const TLabel* l = e ? f.Label(e) : nullptr) {
        String c;
        for (Char ch : l->Caption())
            if (ch != u'&') c += ch;
        c = Trim(c);
        while (!c.empty() && c.back() == u':') c.pop_back();
        if (!Trim(c).empty()) return Trim(c);
    }
    return Uebersetze(ersatz);
}

}  // namespace

bool TLogEingabeAM::FeldEingabe(const TEdit* e, String& wert) {
    const TLEFelder& f = Felder;
    if (!e) return false;
    const String text = e->Text();
    if (e == f.eutcf || e == f.eutct) {
        const String z = ZeitAusEingabe(text);
        if (z.empty() && !Trim(text).empty()) return false;
        wert = z;
        return true;
    }
    if (e == f.eDate) {
        const String d = DatumAusEingabe(text);
        if (d.empty() && !Trim(text).empty()) return false;
        wert = d;
        return true;
    }
    if (e == f.efreq1 || e == f.efreq2) {
        // The easy layout's second field holds a band name.
        const bool band = e == f.efreq2 && LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy;
        if (!band && !FrequenzGueltig(text)) return false;
        wert = text;
        return true;
    }
    if (e == f.ersts || e == f.erstr) {
        TdbProject* p = aktdbProjectLE();
        // The listener logbook's sent field holds the worked station; the express and numbered
        // logbooks carry their exchange and its placeholders in the reports.
        const bool frei = (e == f.ersts && p && p->SWLMode()) || aktlbmode == eLELayoutXPress ||
                          (p && p->neuRecProject().LogVorgabe.mitlfdnr);
        if (!frei && !RSTGueltig(text)) return false;
        wert = text;
        return true;
    }
    if (e == f.eloc) return LocatorAusEingabe(text, wert);
    wert = text;
    return true;
}

String TLogEingabeAM::FeldMeldung(const TEdit* e) {
    const TLEFelder& f = Felder;
    String feld, was;
    auto caption = [&](const String& ersatz) { return FeldCaption(f, e, ersatz); };
    if (e == f.eDate) {
        feld = u"Datum";
        was = u"ist kein gültiges Datum (yyyy-mm-dd).";
    } else if (e == f.eutcf || e == f.eutct) {
        feld = e == f.eutcf ? u"UTC" : u"UTC bis";
        was = u"ist keine gültige Uhrzeit (hh:mm oder hh:mm:ss).";
    } else if (e == f.efreq1 || e == f.efreq2) {
        feld = e == f.efreq1 ? u"QRG" : u"QRG2";
        was = u"ist keine gültige Frequenz in MHz.";
    } else if (e == f.ersts || e == f.erstr) {
        feld = e == f.ersts ? u"RSTs" : u"RSTr";
        was = u"ist kein gültiger Rapport.";
    } else if (e == f.eloc) {
        feld = u"Locator";
        was = u"ist kein gültiger Locator.";
    } else if (e == f.ecall) {
        feld = u"Rufzeichen";
        was = u"ist kein gültiges Rufzeichen.";
    } else {
        return String();
    }
    return caption(feld) + u": \"" + Trim(e ? e->Text() : String()) + u"\" " + Uebersetze(was);
}

bool TLogEingabeAM::GueltigesCall(const String& call) {
    const String t = Trim(call);
    if (t.empty()) return false;
    for (Char c : t)
        if (!(Ziffer(c) || Buchstabe(c) || c == u'/' || c == u'-' || c == kStrichNull)) return false;
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(t)) : t;
    bool ziffer = false, buchstabe = false;
    for (Char c : basis) {
        ziffer = ziffer || Ziffer(c) || c == kStrichNull;
        buchstabe = buchstabe || Buchstabe(c);
    }
    return ziffer && buchstabe;
}

bool TLogEingabeAM::ZeitGetippt() { return Tab().zeitmanuell && !Trim(Felder.eutcf->Text()).empty(); }
bool TLogEingabeAM::EndeGetippt() { return Tab().endemanuell && !Trim(Felder.eutct->Text()).empty(); }

void TLogEingabeAM::MeldeAbgelehnt(TObject* Sender) {
    auto* e = dynamic_cast<TEdit*>(Sender);
    if (!e || inSpeichern || zerstoert_ || closeverlangt) return;
    String wert;
    if (FeldEingabe(e, wert)) return;
    // Towards the save the save names it; clearing and closing the entry want no notice.
    const TWinControl* fokus = LEActiveControl();
    if (fokus && (fokus == btnSpeichern || fokus == btnLEClear || fokus == btnLEEnde)) return;
    Messages().qkAchtung(Uebersetze(u"ungültige Daten"), FeldMeldung(e));
}

bool TLogEingabeAM::WerteSpeicherbar(bool neu) {
    TLEFelder& f = Felder;
    TLETab& tab = Tab();
    auto zeige = [&](TEdit* feld, const String& text) {
        Messages().qkAchtung(Uebersetze(u"ungültige Daten"), text);
        const bool alt = sperrepostedit;
        sperrepostedit = true;
        if (feld->CanFocus()) feld->SetFocus();
        sperrepostedit = alt;
        return false;
    };
    for (TEdit* e : {f.eDate, f.eutcf, f.eutct, f.efreq1, f.efreq2, f.ersts, f.erstr, f.eloc})
        if (tab.abgelehnt.count(e)) return zeige(e, FeldMeldung(e));
    if (!neu) return true;
    TdbProject* p = aktdbProjectLE();
    const TLogVorgabe* lv = p ? &p->neuRecProject().LogVorgabe : nullptr;
    // The time taken at saving fills an empty start time there.
    const bool beimSpeichern = lv && lv->UTCfAuto && lv->UTCfAutoSpeichern && !InRundenEingabe();
    if (Trim(LEGet(28)).empty() && !beimSpeichern)
        return zeige(f.eutcf, FeldCaption(f, f.eutcf, u"UTC") + u": " + Uebersetze(u"Keine Uhrzeit angegeben."));
    return true;
}
