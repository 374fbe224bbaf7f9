/*
 * Groups quads into runs by texture; untextured ones join any run, so none, A, none, B makes runs
 * of three and one.
 */
#include "runtime/render/sheet.h"

namespace varnel {

void QuadList::Add(const Quad& quad, const std::shared_ptr<const Texture>& texture) {
    if (runs_.empty() || (texture && runs_.back().texture && runs_.back().texture != texture)) {
        runs_.emplace_back();
    }
    if (texture) runs_.back().texture = texture;
    ++runs_.back().count;
    quads_.push_back(quad);
}

}  // namespace varnel
