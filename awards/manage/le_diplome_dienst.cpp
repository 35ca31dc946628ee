#include "awards/manage/le_diplome_dienst.h"

#include "awards/engine/dip_eingabe_check.h"
#include "awards/manage/dip_filter_fkt.h"
#include "foundation/dictionary.h"
#include "platform/vcl/richedit.h"
#include "ui/menus/tools_fkt.h"

TLEDiplomeDienst::TLEDiplomeDienst() : box_(std::make_unique<TRichEdit>(nullptr)) { box_->SetVisible(false); }

TLEDiplomeDienst::~TLEDiplomeDienst() = default;

bool TLEDiplomeDienst::DiplomPruefen(TdbProject* logbuch, TdbQSO& qso) {
    if (!logbuch) return false;
    if (!DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
    box_->Clear();
    static TdbQSO* const keine[eDipListenAnz] = {};
    return PruefeQSOInAuswertungen(*logbuch, qso, keine, box_.get());
}

std::string TLEDiplomeDienst::DiplomErgebnisRTF(TdbProject*, TdbQSO&) {
    if (box_->Lines().Count() == 0) return {};
    return box_->RtfText();
}

void TLEDiplomeDienst::ZeigeCheckergebnis(const String& datei) { ZeigeDiplomCheckergebnis(datei); }

void ZeigeDiplomCheckergebnis(const String& datei) {
    String text;
    ToolsFkt().EingabeMemo(Uebersetze(u"Protokoll"), nullptr, text, datei, false, true, false, String(), nullptr, String());
}
