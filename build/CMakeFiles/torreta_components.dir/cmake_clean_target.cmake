file(REMOVE_RECURSE
  "libtorreta_components.a"
)
