# Per window closed (a surface destroyed that had asked for frames): "SURFACE
# PENDING", the frames it had asked for and not yet been answered when it went.
function id(pattern) { match($0, pattern); return substr($0, RSTART, RLENGTH) }
/ -> wl_surface@[0-9]+\.frame\(new id wl_callback@/ { c = id("wl_callback@[0-9]+"); frameOf[c] = id("wl_surface@[0-9]+"); asked[frameOf[c]] = 1 }
/^\[[0-9. ]+\] wl_callback@[0-9]+\.done\(/ { delete frameOf[id("wl_callback@[0-9]+")] }
/ -> wl_surface@[0-9]+\.destroy\(\)/ {
  s = id("wl_surface@[0-9]+")
  if (!asked[s]) next
  pending = 0
  for (c in frameOf) if (frameOf[c] == s) { pending++; delete frameOf[c] }
  printf "%s %d\n", s, pending
  delete asked[s]
}
