#include "forms/marks.h"

#include <set>
#include <tuple>

namespace forms {

std::vector<bool> LinesDrawnAgainLater(const std::vector<Mark>& marks) {
    using Key =
        std::tuple<std::vector<Point2>, int, int, int, bool, double, double, double, double>;
    std::set<Key> later;
    std::vector<bool> again(marks.size(), false);
    for (std::size_t i = marks.size(); i-- > 0;) {
        const Mark& mark = marks[i];
        if (mark.op.kind != DrawOp::Kind::Line)
            continue;
        const DrawOp& op = mark.op;
        const UserScale s = mark.scale.value_or(UserScale{0, 0, 0, 0});
        std::vector<Point2> corners = mark.corners;
        if (corners.empty())
            corners = {{op.x1, op.y1}, {op.x2, op.y2}};
        const Key key{std::move(corners),
                      op.color.red << 16 | op.color.green << 8 | op.color.blue,
                      op.width,
                      op.style,
                      mark.scale.has_value(),
                      s.x1,
                      s.y1,
                      s.x2,
                      s.y2};
        again[i] = !later.insert(key).second;
    }
    return again;
}

} // namespace forms
