a = "item"
for i = 1, 200000 do
  s = " " .. tostring(i)
  t = a .. s
end
print(t)
