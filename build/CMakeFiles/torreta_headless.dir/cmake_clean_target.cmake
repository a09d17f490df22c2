file(REMOVE_RECURSE
  "libtorreta_headless.a"
)
