file(REMOVE_RECURSE
  "libtorreta_platform.a"
)
