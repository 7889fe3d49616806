-- The game's script entry. The host calls LoadConfig(1) once the data tables are loaded; it answers true
-- when the scripts are ready. No other hook is answered, so every screen keeps its built-in behaviour.
function LoadConfig(start)
  return start == 1
end
