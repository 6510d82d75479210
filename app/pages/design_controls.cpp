#include <iterator>

#include "app/pages/pages.h"

namespace quorvel {

const std::vector<ControlSpec>& designControls() {
    // Built once: the windows keep pointers into it for their whole life.
    static const std::vector<ControlSpec> controls = [] {
        std::vector<ControlSpec> all;
        for (auto page : {pages::windowControls, pages::astableControls, pages::monostableControls,
                          pages::voltageControls, pages::helpControls, pages::aboutControls}) {
            std::vector<ControlSpec> rows = page();
            all.insert(all.end(), std::make_move_iterator(rows.begin()),
                       std::make_move_iterator(rows.end()));
        }
        return all;
    }();
    return controls;
}

}  // namespace quorvel
