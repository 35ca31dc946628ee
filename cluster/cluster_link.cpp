#include "cluster/cluster_link.h"

#include "foundation/lifetime.h"

Tclusterss* oclusterss = nullptr;

Tclusterss& Clusterss() { return Gestartet(oclusterss, "Tclusterss"); }

Tclusterss::Tclusterss() = default;
Tclusterss::~Tclusterss() = default;

bool Tclusterss::isopen(enumDCD) { return false; }
bool Tclusterss::open(enumDCD) { return false; }
void Tclusterss::close(bool, bool, enumDCD) {}
void Tclusterss::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"CLUSTER " + s, erzwingen); }
