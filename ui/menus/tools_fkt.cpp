#include "ui/menus/tools_fkt.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "ui/menus/datenschutz.h"
#include "ui/menus/frage_einfuegen.h"
#include "ui/menus/kalkloc.h"
#include "ui/menus/landinfo.h"
#include "ui/menus/logbuch_auswahl.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/zeile_eingabe.h"

TToolsFkt* oToolsFkt = nullptr;

TToolsFkt::TToolsFkt() = default;
TToolsFkt::~TToolsFkt() { EntfernePreloads(); }

bool TToolsFkt::EingabeZeile(const String& caption, const String& aufforderung, String& text, const String& EMaildatei,
                             bool SendeZeichenKeyer, Byte KeyerSchema, Integer maxZeichen, const String& AuswahlKennung) {
    try {
        TToolsZeileEingCtrl c;
        c.Init(Application, caption, aufforderung, text, EMaildatei, maxZeichen, AuswahlKennung);
        c.SendeZeichenKeyer = SendeZeichenKeyer;
        c.KeyerSchema = KeyerSchema;
        if (!c.Execute()) return false;
        text = c.text;
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.EingabeZeile");
        return false;
    }
}

Integer TToolsFkt::FrageEinfuegen(const String& Frage) {
    try {
        TToolsFrageEinfuegenCtrl c;
        c.Init(Application, Frage);
        return c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.FrageEinfuegen");
        return 0;
    }
}

Integer TToolsFkt::AuswahlZuvuzev(bool mitAendern, const String& Formcaption) {
    try {
        TZuvuzevAuswahlListeCtrl c;
        c.Init(Application, mitAendern, Formcaption);
        return c.Execute() ? c.ergebnis : -1;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.AuswahlZuvuzev");
        return -1;
    }
}

bool TToolsFkt::Datenschutz(bool mitzustimmung) {
    if (mitzustimmung && oSetups && oSetups->getWeitere()->DatenschutzNr == kDatenschutzNr) return true;
    bool ok = false;
    try {
        if (datenschutz_) datenschutz_->mitZustimmung = mitzustimmung;
        else datenschutz_ = std::make_unique<TDatenschutzCtrl>(mitzustimmung);
        ok = datenschutz_->Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.Datenschutz");
        ok = false;
    }
    if (!kv::detail::DialogPreload()) datenschutz_.reset();
    return ok;
}

String TToolsFkt::ZeigeKalkloc() {
    String r;
    const Integer id = oSetups ? oSetups->getSetupAllg()->setupid : 0;
    try {
        if (kalkloc_ && kalkloc_->setupID != id) kalkloc_.reset();
        if (!kalkloc_) {
            kalkloc_ = std::make_unique<TToolsKalklocCtrl>(nullptr);
            kalkloc_->setupID = id;
        }
        if (kalkloc_->Execute()) r = kalkloc_->suebernahme;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.ZeigeKalkloc");
        r.clear();
    }
    if (!kv::detail::DialogPreload()) kalkloc_.reset();
    return r;
}

void TToolsFkt::ZeigeLandinfo(TdbPrefix* prefix) {
    try {
        TLandinfoCtrl c;
        c.Init(Application, prefix);
        c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TToolsFkt.ZeigeLandinfo");
    }
}

void TToolsFkt::EntfernePreloads() {
    kalkloc_.reset();
    datenschutz_.reset();
}
