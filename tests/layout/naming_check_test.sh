#!/usr/bin/env bash
# The naming check of .clang-tidy finds planted names that break the rule of
# CONTRIBUTING.md, one of each kind, and passes the same code named by it.
#   naming_check_test.sh SOURCE-TREE
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/.clang-tidy" "$work/.clang-tidy"
cat >"$work/planted.cpp" <<'CPP'
namespace penwick {
namespace {
int parseHeader(int lineCount) { return lineCount; }
constexpr int MaxRows = 199;
}  // namespace
class Register {
 public:
  int RowCount() const { return RowTotal + MaxRows + parseHeader(1); }
 private:
  int RowTotal = 0;
};
struct Row {
  int balance = 0;
};
}  // namespace penwick
CPP
sed -e 's/parseHeader/ParseHeader/g' -e 's/\bMaxRows\b/kMaxRows/g' -e 's/RowTotal/rowTotal_/g' \
  -e 's/int balance/int Balance/' "$work/planted.cpp" >"$work/named.cpp"
status=0
if out=$(clang-tidy-14 -quiet -checks='-*,readability-identifier-naming' "$work/planted.cpp" -- \
  -std=c++20 2>&1); then
  echo "FAIL: the planted names passed the check"
  status=1
fi
for name in "function 'parseHeader'" "constexpr variable 'MaxRows'" "private member 'RowTotal'" \
  "public member 'balance'"; do
  if grep -q "invalid case style for $name" <<<"$out"; then
    echo "ok found $name"
  else
    echo "FAIL: no finding for $name"
    status=1
  fi
done
if ! clang-tidy-14 -quiet -checks='-*,readability-identifier-naming' "$work/named.cpp" -- \
  -std=c++20 >"$work/named.out" 2>&1; then
  echo "FAIL: the code named by the rule did not pass:"
  cat "$work/named.out"
  status=1
else
  echo "ok the same code named by the rule passes"
fi
exit $status
