/*
 * Runs the award check for one QSO into a hidden rich-edit box and hands the box out as RTF;
 * DiplomErgebnisRTF ignores its arguments and so returns what the last DiplomPruefen left there.
 */
#include "awards/manage/le_diplome_dienst.h"

#include "awards/engine/dip_eingabe_check.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/tables/diplom_fkt.h"
#include "platform/vcl/richedit.h"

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
    // An empty box gives an empty string, not RTF without text.
    if (box_->Lines().Count() == 0) return {};
    return box_->RtfText();
}

void TLEDiplomeDienst::ZeigeCheckergebnis(const String& datei) { DiplomFkt().ZeigeCheckergebnis(datei); }
