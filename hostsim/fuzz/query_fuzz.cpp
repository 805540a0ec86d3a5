// Any text as a query of the host: parsed, or refused with the host error; a query that
// parses is evaluated on every kind of shape and used to search every page, and neither may
// fail.
#include <cstdio>
#include <cstdlib>

#include "hostsim/model/host_error.h"
#include "hostsim/model/utf.h"
#include "hostsim/query/find_shapes.h"
#include "hostsim/query/query.h"
#include "query_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const hostsim::query::testing::Drawing drawing;
  const auto text =
      hostsim::model::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!text) return 0;
  std::optional<hostsim::query::Query> query;
  try {
    query = hostsim::query::Query::Parse(*text);
  } catch (const hostsim::model::HostError&) {
    return 0;
  }
  const auto& d = drawing;
  for (hostsim::model::ShapeId shape :
       {d.r1, d.e1, d.t1, d.g1, d.t2, d.p1, d.t5, d.d1, d.t7, d.c1, d.u1, d.t8, d.u2}) {
    query->Evaluate(d.doc, shape);
    if (query->IsCondition()) query->Matches(d.doc, shape);
  }
  if (!query->IsCondition()) return 0;
  for (std::size_t page = 1; page <= d.doc.Content().Pages().size(); ++page) {
    try {
      hostsim::query::FindShapes(d.doc, d.doc.Content().PageShapes(page), u"", 0, true, *text);
    } catch (const hostsim::model::HostError& error) {
      std::fprintf(stderr, "a query that parsed fails a search: %s\n", error.what());
      std::abort();
    }
  }
  return 0;
}
