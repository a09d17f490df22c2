file(REMOVE_RECURSE
  "libtorreta_scenes.a"
)
